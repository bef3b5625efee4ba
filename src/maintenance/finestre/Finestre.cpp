// The maintenance windows live in this folder.
