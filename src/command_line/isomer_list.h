// --list C<N>: every isomer of one size, a line each, in spiral order.
#ifndef ENDOHEDRAL_ISOMER_LIST_H
#define ENDOHEDRAL_ISOMER_LIST_H

// Writes the list to standard output: a header line, then for each isomer its general
// number, IPR number (or -), point group, pentagon pairs, neutral Hückel shell and gap, and
// canonical spiral, in columns separated by blanks. With isolatedPentagons, the IPR
// isomers only, whose general numbers are then not sought (-). Returns the exit status.
int listIsomers(int atoms, bool isolatedPentagons);

#endif
