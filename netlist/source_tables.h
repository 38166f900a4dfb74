// The N x N source blocks with their frequency tables.
#pragma once

#include "model/network_data.h"
#include "model/thread_plan.h"
#include "model/worker_pool.h"
#include "netlist/output_stream.h"

void write_source_tables(OutputStream& out, const NetworkData& network);
// The same bytes, the rows formed by the threads of `pool` in pieces of about
// plan.table_piece bytes where the tables are large enough for it; that is the pool's
// last job (WorkerPool::run_last).
void write_source_tables(OutputStream& out, const NetworkData& network, WorkerPool& pool, const ThreadPlan& plan);
