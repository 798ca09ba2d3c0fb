# R's compiled distribution functions called on a vector, for comparison with bench_exact.
# Run by hand beside the benchmark, on the same machine and in the same session:
#
#     Rscript bench/r_speed.R
#     build/bench/bench_exact
#
# For each case the script prints the time per element of one vectorised call, in microseconds,
# for bounds spread over the same region as the matching benchmark.


# The best of five timings of f(x), the argument vector built beforehand.
timed <- function(label, x, f) {
    best <- Inf
    for (i in 1:5) best <- min(best, system.time(f(x))[["elapsed"]])
    cat(sprintf("%-44s %8.3f us per element\n", label, best / length(x) * 1e6))
}

count <- 1e6

spread <- function(centre, sd, count, z) round(centre + z * sd + seq(-0.5, 0.5, length.out = count))

for (n in c(100, 1e4, 1e6, 1e9, 2147483647)) {
    sd <- sqrt(n * 0.25)
    for (z in c(0, 2, -3)) {
        timed(sprintf("pbinom n=%g p=0.5 z=%g", n, z), spread(n / 2, sd, count, z),
              function(x) pbinom(x, n, 0.5))
    }
}

n <- 2147483647
for (e in c(3, 6, 9)) {
    p <- 10^-e
    for (z in c(0, 2, -3)) {
        timed(sprintf("pbinom n=2^31-1 p=1e-%d z=%g", e, z),
              pmax(0, spread(n * p, sqrt(n * p * (1 - p)), count, z)), function(x) pbinom(x, n, p))
    }
}

for (m in c(2, 100, 700, 1e4, 1e6, 1e9, 1e15)) {
    for (z in c(0, 2, -3, 10)) {
        timed(sprintf("ppois mean=%g z=%g", m, z), pmax(0, spread(m, sqrt(m), count, z)),
              function(x) ppois(x, m))
    }
}

for (z in c(0, 0.5, 1.96, 8, 40, 140)) {
    timed(sprintf("pnorm z=%g", z), z + seq(0, 1e-6, length.out = count),
          function(x) pnorm(x, lower.tail = FALSE))
}

for (e in c(0.3, 1e-5, 1e-30, 1e-300)) {
    timed(sprintf("qnorm p=%g", e), e * seq(1, 1.001, length.out = count),
          function(x) qnorm(x, lower.tail = FALSE))
}

# R's answers at n = 1e9, to set beside the exact ones.
n <- 1e9
for (z in c(0, 2, -3)) {
    k <- round(n / 2 + z * sqrt(n / 4))
    cat(sprintf("pbinom(%.0f, 1e9, 0.5) = %.20g\n", k, pbinom(k, n, 0.5)))
}

# ---- The Poisson distribution and the incomplete gamma kernel: r_speed_poisson.R -------------
source(file.path(dirname(sub("^--file=", "", grep("^--file=", commandArgs(FALSE), value = TRUE))),
                 "r_speed_poisson.R"))
