# S21 of a real low-pass filter file: the values the Touchstone file holds (points), the
# values the solved subcircuit model gives at its pins, and what ngspice computes from
# the same model over a dense sweep, with the model's difference from the file.
# Called by plot_transmission.sh, which sets `datafile`, `sweepfile`, `simulator` and `outfile`.
set terminal pngcairo size 960,1200 font "DejaVu Sans,11" linewidth 1.2
set output outfile
set multiplot layout 4,1 title "S21 of a measured low-pass filter (LFCN-2352+, 2006 points): the Touchstone file, the solved subcircuit and ".simulator font ",12"
set grid
set key top right box opaque
set xrange [0:50]
set lmargin 12
set rmargin 4

# ngspice's columns: frequency, real and imaginary part of V(p2); S21 = 2 V(p2).
sweep_db(re, im) = 20 * log10(2 * sqrt(re * re + im * im))
sweep_deg(re, im) = atan2(im, re) * 180 / pi

set ylabel "|S21| (dB)"
set format x ""
plot datafile using 1:2 every 10 with points pointtype 6 pointsize 0.7 linecolor rgb "#1f77b4" title "file (every 10th point)", \
     datafile using 1:4 with lines linecolor rgb "#d62728" title "solved model", \
     sweepfile using ($1 / 1e9):(sweep_db($2, $3)) with lines dashtype 2 linecolor rgb "#2f2f2f" title simulator." sweep, 1 MHz steps"

set ylabel "phase of S21 (degrees)"
set yrange [-180:180]
set ytics 90
# The angles are folded into -180..180 like the file's; the lines are broken at each fold.
previous = 0
fold(angle) = (jump = abs(angle - previous), previous = angle, jump > 180 ? NaN : angle)
plot datafile using 1:3 every 10 with points pointtype 6 pointsize 0.7 linecolor rgb "#1f77b4" title "file (every 10th point)", \
     datafile using 1:(fold($5)) with lines linecolor rgb "#d62728" title "solved model", \
     sweepfile using ($1 / 1e9):(fold(sweep_deg($2, $3))) with lines dashtype 2 linecolor rgb "#2f2f2f" title simulator." sweep, 1 MHz steps"

# Between two rows the simulator interpolates the real and imaginary parts linearly, which
# a close look at the notch shows: the sweep runs straight (in the complex plane) from
# each of the file's points to the next.
set ylabel "|S21| (dB), near the notch"
set xrange [31.40:31.60]
set yrange [*:*]
set ytics autofreq
set format x "%.2f"
set key top left
plot datafile using 1:2 with points pointtype 7 pointsize 0.9 linecolor rgb "#1f77b4" title "file (every point)", \
     sweepfile using ($1 / 1e9):(sweep_db($2, $3)) with linespoints pointtype 1 pointsize 0.5 linecolor rgb "#2f2f2f" title simulator." sweep, 1 MHz steps"

set ylabel "|model - file| / |file|"
set xlabel "frequency (GHz)"
set xrange [0:50]
set format x "%g"
set logscale y
set yrange [1e-18:1e-4]
set format y "10^{%L}"
set key top left
plot datafile using 1:($6 > 0 ? $6 : 1e-18) with lines linecolor rgb "#2ca02c" title "relative difference of the solved model: the rounding of the seven written digits"
unset multiplot
