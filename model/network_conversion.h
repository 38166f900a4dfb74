// One frequency point's matrix of network parameters turned into S, and S turned into
// the value pairs of a data format and back. Pure functions on caller-owned storage:
// no allocation, no exceptions.
#pragma once

#include "model/network_data.h"

#include <complex>

// A port_count x port_count matrix is held row-major: entry (l, m), counted from 1, at
// index (l - 1) * port_count + (m - 1). References are held one per port, port p at
// index p - 1, as PortValues holds them.
//
// `values`: the point's matrix as the file means it, each pair already made complex.
// `normalization`: the references by which the file's values are normalized (a version 1
// file's option line), or null when the values are in ohms and siemens.
// `reference`: the impedances of the ports, the references of the S that is computed.
// Writes the S matrix (power waves, real references) into `s`, which may not overlap
// `values`. Returns false, with `s` unspecified, when the port count is outside 1 to
// MAX_PORTS (or not 2 for H and G), a reference is not finite and positive, a value is
// not finite, the matrix cannot be converted (it is singular where the formula inverts
// it), or a result is not finite. An S matrix is copied as it stands.
bool convert_to_s(ParameterKind kind, int port_count, const std::complex<double>* values,
                  const double* normalization, const double* reference, std::complex<double>* s);

// The pair of a data format for a complex value: DB 20 log10 |v| and the angle, MA |v|
// and the angle, RI the real and imaginary parts. Angles in degrees, in (-180, 180].
// A zero magnitude has the angle 0, and in DB the decibels of the smallest positive
// double, so that every value has a finite pair.
ValuePair pair_from_complex(DataFormat format, std::complex<double> value);

// The complex value that a pair of a data format stands for.
std::complex<double> complex_from_pair(DataFormat format, ValuePair pair);
