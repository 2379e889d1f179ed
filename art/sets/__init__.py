"""The rooms the game is played in: the kitchen of the table games and the living room of the
home screen, one subject file each, built from the set pieces over the modelling kit."""
