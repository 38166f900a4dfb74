// How many processors this process may run on: the affinity mask where the system
// has one, the hardware's count otherwise, and at least 1.
#pragma once

int usable_processor_count();
