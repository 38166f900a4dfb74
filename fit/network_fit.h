// The rational fit of a converted network: the S that its points hold (the S of the
// frequency tables, referred to the impedances used), read through the points type.
#pragma once

#include "fit/scattering_samples.h"
#include "fit/vector_fit.h"
#include "model/network_data.h"

// Every entry of every point, as the fit and the passivity enforcement take them. False
// when the memory for them could not be had (a file that the reader could hold may still
// not be fitted: they need as much again as its points).
bool network_samples(const NetworkData& network, ScatteringSamples& samples);

// Fits every entry of every point. Points whose values are not finite, or none at all,
// give the fit's fit_invalid_input warning and an empty model.
RationalFit fit_network(const NetworkData& network, const RationalFitOptions& options);
