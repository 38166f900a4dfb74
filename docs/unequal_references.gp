# S21 of a file with unequal references (a pi network given as Y-parameters, R 50 75):
# the network itself and the converted model, both solved by ngspice between 50 and 75
# ohms, with their difference at the file's frequencies.
# Called by plot_transmission.sh, which sets `sweepfile`, `pointfile`, `simulator` and `outfile`.
set terminal pngcairo size 960,900 font "DejaVu Sans,11" linewidth 1.2
set output outfile
set multiplot layout 3,1 title "S21 between 50 and 75 ohms of a pi network given as Y-parameters (R 50 75): the network and its model in ".simulator font ",12"
set grid
set key bottom left box opaque
set lmargin 12
set rmargin 4
set xrange [0:3]

# wrdata's columns (one frequency column): frequency, V(p2) (the model) real and
# imaginary, V(n2) (the network) real and imaginary. Power-wave S21 = 2 V2 sqrt(50 / 75).
k = 2 * sqrt(50.0 / 75.0)
s21_db(re, im) = 20 * log10(k * sqrt(re * re + im * im))
s21_deg(re, im) = atan2(im, re) * 180 / pi

set ylabel "|S21| (dB)"
set format x ""
plot sweepfile using ($1 / 1e9):(s21_db($4, $5)) with lines linecolor rgb "#1f77b4" title "the network itself", \
     sweepfile using ($1 / 1e9):(s21_db($2, $3)) with lines dashtype 2 linecolor rgb "#d62728" title "the model of the Y file", \
     pointfile using ($1 / 1e9):(s21_db($2, $3)) with points pointtype 6 pointsize 0.8 linecolor rgb "#d62728" title "the model at the file's frequencies"

set ylabel "phase of S21 (degrees)"
set yrange [-180:180]
set ytics 90
plot sweepfile using ($1 / 1e9):(s21_deg($4, $5)) with lines linecolor rgb "#1f77b4" title "the network itself", \
     sweepfile using ($1 / 1e9):(s21_deg($2, $3)) with lines dashtype 2 linecolor rgb "#d62728" title "the model of the Y file"

set ylabel "|model - network| / |network|"
set xlabel "frequency (GHz)"
set format x "%g"
set yrange [1e-12:1]
set ytics autofreq
set logscale y
set format y "10^{%L}"
set key top left
plot pointfile using ($1 / 1e9):(sqrt(($2 - $4)**2 + ($3 - $5)**2) / sqrt($4**2 + $5**2)) with linespoints pointtype 7 pointsize 0.6 linecolor rgb "#2ca02c" title "at the file's frequencies: the seven written digits", \
     sweepfile using ($1 / 1e9):(sqrt(($2 - $4)**2 + ($3 - $5)**2) / sqrt($4**2 + $5**2)) with lines linecolor rgb "#999999" title "between them: the simulator's linear interpolation"
unset multiplot
