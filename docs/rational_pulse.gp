# The rational model of a measured low-pass filter: its S21 and S11 against the file's
# over frequency, and a pulse through it in transient, as ngspice runs it and as the
# netlist's own matrices give it, with their difference.
# Called by plot_pulse.sh, which sets `filefile`, `sweepfile`, `pulsefile`, `final`,
# `simulator` and `outfile`.
set terminal pngcairo size 960,1100 font "DejaVu Sans,11" linewidth 1.2
set output outfile
set multiplot layout 3,1 title "The rational model (60 poles) of a measured low-pass filter (LFCN-2352+, 2006 points) in ".simulator font ",12"
set grid
set lmargin 12
set rmargin 4

# The sweep's columns: frequency, V(in) and V(out) as real and imaginary parts;
# S11 = 2 V(in) - 1 and S21 = 2 V(out).
s11_db(re, im) = 20 * log10(sqrt((2 * re - 1) ** 2 + (2 * im) ** 2))
s21_db(re, im) = 20 * log10(2 * sqrt(re * re + im * im))

set xrange [0:50]
set yrange [-80:5]
set xlabel "frequency (GHz)"
set ylabel "|S| (dB)"
set key bottom left box opaque
plot filefile using 1:3 every 10 with points pointtype 6 pointsize 0.7 linecolor rgb "#1f77b4" title "S21, file (every 10th point)", \
     sweepfile using ($1 / 1e9):(s21_db($4, $5)) with lines linecolor rgb "#d62728" title "S21, model in ".simulator." AC", \
     filefile using 1:2 every 10 with points pointtype 4 pointsize 0.6 linecolor rgb "#2ca02c" title "S11, file (every 10th point)", \
     sweepfile using ($1 / 1e9):(s11_db($2, $3)) with lines linecolor rgb "#9467bd" title "S11, model in ".simulator." AC"

# The pulse file's columns: time in ps, V(in) and V(out) from the run, then from the matrices.
set xrange [0:1000]
set yrange [-0.1:0.65]
set xlabel "time (ps)"
set ylabel "voltage (V)"
set key top right box opaque
plot pulsefile using 1:2 with lines linecolor rgb "#1f77b4" title "V(in), ".simulator." transient", \
     pulsefile using 1:3 with lines linecolor rgb "#d62728" title "V(out), ".simulator." transient", \
     pulsefile using 1:4 every 40 with points pointtype 6 pointsize 0.6 linecolor rgb "#2f2f2f" title "the netlist's own matrices (every 40th time point)", \
     pulsefile using 1:5 every 40 with points pointtype 6 pointsize 0.6 linecolor rgb "#2f2f2f" notitle

# Relative to the step's final value at the pins (`final`, from the pulse file).
set logscale y
set yrange [1e-9:1e-2]
set format y "10^{%L}"
set ylabel "|run - matrices| / final value"
set key top right box opaque
plot pulsefile using 1:(abs($2 - $4) / final) with lines linecolor rgb "#1f77b4" title "V(in)", \
     pulsefile using 1:(abs($3 - $5) / final) with lines linecolor rgb "#d62728" title "V(out)", \
     1e-3 with lines dashtype 2 linecolor rgb "#2f2f2f" title "the test's bound"
unset multiplot
