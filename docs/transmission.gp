# S21 of a real low-pass filter file: the values the Touchstone file holds (points) and
# the values the solved subcircuit model gives at its pins (line), with their difference.
# Called by plot_transmission.sh, which sets `datafile` and `outfile`.
set terminal pngcairo size 960,900 font "DejaVu Sans,11" linewidth 1.2
set output outfile
set multiplot layout 3,1 title "S21 of a measured low-pass filter (LFCN-2352+, 2006 points): the Touchstone file and the solved subcircuit" font ",12"
set grid
set key top right box opaque
set xrange [0:50]
set lmargin 12
set rmargin 4

set ylabel "|S21| (dB)"
set format x ""
plot datafile using 1:2 every 10 with points pointtype 6 pointsize 0.7 linecolor rgb "#1f77b4" title "file (every 10th point)", \
     datafile using 1:4 with lines linecolor rgb "#d62728" title "solved model"

set ylabel "phase of S21 (degrees)"
set yrange [-180:180]
set ytics 90
# The model's angle is folded into -180..180 like the file's; the line is broken at each fold.
previous = 0
fold(angle) = (jump = abs(angle - previous), previous = angle, jump > 180 ? NaN : angle)
plot datafile using 1:3 every 10 with points pointtype 6 pointsize 0.7 linecolor rgb "#1f77b4" title "file (every 10th point)", \
     datafile using 1:(fold($5)) with lines linecolor rgb "#d62728" title "solved model"

set ylabel "|model - file| / |file|"
set xlabel "frequency (GHz)"
set format x "%g"
set logscale y
set yrange [1e-18:1e-4]
set ytics autofreq
set format y "10^{%L}"
set key top left
plot datafile using 1:($6 > 0 ? $6 : 1e-18) with lines linecolor rgb "#2ca02c" title "relative difference: the rounding of the seven written digits"
unset multiplot
