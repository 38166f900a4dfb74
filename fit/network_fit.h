// The rational fit of a converted network: the S that its points hold (the S of the
// frequency tables, referred to the impedances used), read through the points type.
#pragma once

#include "fit/vector_fit.h"
#include "model/network_data.h"

// Fits every entry of every point. Points whose values are not finite, or none at all,
// give the fit's fit_invalid_input warning and an empty model.
RationalFit fit_network(const NetworkData& network, const RationalFitOptions& options);
