// Turning a guest: rotations about an axis, the principal frame of a guest,
// and a set of rotations spread evenly over all orientations.
#ifndef ENDOHEDRAL_ROTATION_H
#define ENDOHEDRAL_ROTATION_H

#include <cstddef>

#include "xyz.h"

// A proper rotation as a matrix: a point p goes to matrix * p.
struct Rotation {
  double matrix[3][3];
};

Rotation identityRotation();

// The turn about axis (any length but 0) by degrees, by the right-hand rule.
Rotation rotationAbout(const Position& axis, double degrees);

// first, then second.
Rotation compose(const Rotation& second, const Rotation& first);

Position rotate(const Rotation& rotation, const Position& point);

// The axis (of length 1) and the angle in degrees, from 0 to 180, of a rotation;
// the identity has the axis z.
void axisAndAngle(const Rotation& rotation, Position& axis, double& degrees);

// Turns the atoms about their centroid.
void turnAboutCentroid(Atoms& atoms, const Rotation& rotation);

// The rotation that turns the atoms into their principal frame: the axes of
// their inertia tensor about the centre of mass (standard atomic weights; X
// weighs nothing) along x, y and z, the largest moment on z and the smallest on
// x. x and y each point to the side where the atoms' mass-weighted third moment
// along them is positive, or, where that is zero, to the first atom (in the
// file's order) off the plane through the centre across them; z completes a
// right-handed frame. Where the two smallest moments are equal (a planar
// cluster such as Sc3N), x points to the first atom off the z axis; where the
// two largest are (a linear guest), y points to the first atom off the x axis.
// Where all three are equal (one atom, a cage as round as C60), the identity.
Rotation principalFrame(const Atoms& atoms);

// The index-th of count rotations spread evenly over all orientations (the
// super-Fibonacci sequence of Alexa, CVPR 2022), turned so that the 0th is the
// identity.
Rotation spreadRotation(std::size_t index, std::size_t count);

#endif
