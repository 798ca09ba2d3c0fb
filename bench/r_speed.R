# R's compiled distribution functions called on a vector, for comparison with bench_exact.
# Run by hand beside the benchmark, on the same machine and in the same session:
#
#     Rscript bench/r_speed.R
#     build/bench/bench_exact
#     build/bench/bench_normal
#     build/bench/bench_calc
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

# ---- Binomial distribution on the incomplete beta function -------------------------------------
# The cases of bench_exact's BM_BinomialBelowR, BM_BinomialBetweenR, BM_BinomialQuantileR and
# BM_IncompleteBetaR: bounds spread evenly over the mean +- 5 sd (clamped to 0 .. n), the time per
# element in nanoseconds, the median of five timings of a vector call. A two-bound range is two
# pbinom calls, the quantile R's qbinom on the probabilities of the same bounds.

binomial_ns <- function(label, x, f) {
    reps <- 5
    times <- numeric(reps)
    for (i in 1:reps) times[i] <- system.time(f(x))[["elapsed"]]
    cat(sprintf("%-44s %10.1f ns per element\n", label, median(times) / length(x) * 1e9))
}

binomial_count <- 200000
binomial_bounds <- function(n, p) {
    mean <- n * p
    sd <- sqrt(n * p * (1 - p))
    z <- seq(-5, 5, length.out = binomial_count)
    pmin(pmax(round(mean + z * sd), 0), n)
}
binomial_trials <- c(100, 1e4, 1e6, 1e9, 2147483647)
binomial_success <- c(0.5, 1e-3, 1e-6)

for (i in seq_along(binomial_trials)) {
    n <- binomial_trials[i]
    for (p in binomial_success) {
        a <- binomial_bounds(n, p)
        binomial_ns(sprintf("pbinom n:%d p:%g", i - 1, p), a, function(x) pbinom(x, n, p))
    }
}
for (case in list(c(3, 10), c(3, 63), c(3, 65), c(3, 1000), c(3, 10000), c(4, 65), c(4, 1000), c(4, 10000),
                  c(2, 65), c(2, 1000))) {
    n <- binomial_trials[case[1] + 1]
    a <- binomial_bounds(n, 0.5)
    width <- case[2]
    binomial_ns(sprintf("pbinom range n:%d p:0.5 width:%d", case[1], width), a,
                function(x) pbinom(x + width - 1, n, 0.5) - pbinom(x - 1, n, 0.5))
}
for (i in c(2, 4, 5)) {
    n <- binomial_trials[i]
    for (p in c(0.5, 1e-3)) {
        q <- pbinom(binomial_bounds(n, p), n, p)
        binomial_ns(sprintf("qbinom n:%d p:%g", i - 1, p), q, function(x) qbinom(x, n, p))
    }
}
for (e in c(1, 3, 5, 7, 9)) {
    s <- 10^e
    sd <- sqrt(0.25 / (2 * s + 1))
    x <- 0.5 + seq(-5, 5, length.out = binomial_count) * sd
    binomial_ns(sprintf("pbeta a=b=1e%d", e), x, function(v) pbeta(v, s, s))
}


# ---- Normal distribution --------------------------------------------------------------------
# Beside bench/bench_normal (BM_pnorm, BM_qnorm): the same cases, each a vector of one million
# arguments spread over a millionth (pnorm) or a ten-thousandth (qnorm) above the case's value,
# timed per element in nanoseconds: the best of ten single calls, each timed by the microsecond
# clock (system.time's millisecond steps would be a whole nanosecond per element).
timed_ns <- function(label, x, f) {
    best <- Inf
    for (i in 1:10) {
        start <- Sys.time()
        f(x)
        best <- min(best, as.numeric(Sys.time() - start, units = "secs"))
    }
    cat(sprintf("%-44s %8.2f ns per element\n", label, best / length(x) * 1e9))
}
for (z in c(-37, -20, -8, -1.96, -0.5, 0, 0.5, 1.96, 8, 20, 37)) {
    timed_ns(sprintf("pnorm z=%g", z), z + seq(0, 1e-6, length.out = count), function(x) pnorm(x))
}
for (p in c(10^-c(300, 30, 5, 1.7, 0.5, 0.3), 1 - 10^-c(1, 3))) {
    timed_ns(sprintf("qnorm p=%g", p), p * seq(1, 1.0001, length.out = count),
             function(x) qnorm(x))
}

# ---- The Poisson distribution and the incomplete gamma kernel: r_speed_poisson.R -------------
source(file.path(dirname(sub("^--file=", "", grep("^--file=", commandArgs(FALSE), value = TRUE))),
                 "r_speed_poisson.R"))

# ---- Distributions of the calc layer -----------------------------------------------------------
# Beside bench/bench_calc: the same cases (R's functions with the same arguments), each a vector
# of 1000 arguments spread evenly over the case's interval, repeated 1000 times per timing so the
# clock's steps do not count, timed per element in nanoseconds: the best of ten timings.
timed_calc <- function(label, x, f) {
    best <- Inf
    for (i in 1:10) {
        start <- Sys.time()
        for (j in 1:1000) f(x)
        best <- min(best, as.numeric(Sys.time() - start, units = "secs") / 1000)
    }
    cat(sprintf("%-44s %8.2f ns per element\n", label, best / length(x) * 1e9))
}
spread <- function(from, to) seq(from, to, length.out = 1000)
probabilities <- spread(0.01, 0.99)
timed_calc("pt_df5", spread(-3, 3), function(x) pt(x, 5))
timed_calc("qt_df5", probabilities, function(p) qt(p, 5))
timed_calc("pchisq_5", spread(0.1, 15), function(x) pchisq(x, 5))
timed_calc("qchisq_5", probabilities, function(p) qchisq(p, 5))
timed_calc("pgamma_2_5_3", spread(0.1, 25), function(x) pgamma(x, 2.5, scale = 3))
timed_calc("qgamma_2_5_3", probabilities, function(p) qgamma(p, 2.5, scale = 3))
timed_calc("pf_5_10", spread(0.1, 4), function(x) pf(x, 5, 10))
timed_calc("qf_5_10", probabilities, function(p) qf(p, 5, 10))
timed_calc("pexp_2", spread(0, 3), function(x) pexp(x, 2))
timed_calc("qexp_2", probabilities, function(p) qexp(p, 2))
timed_calc("punif_0_1", spread(0, 1), function(x) punif(x, 0, 1))
timed_calc("qunif_0_1", probabilities, function(p) qunif(p, 0, 1))
timed_calc("pbeta_2_3", spread(0.01, 0.99), function(x) pbeta(x, 2, 3))
timed_calc("qbeta_2_3", probabilities, function(p) qbeta(p, 2, 3))
timed_calc("plnorm_0_1", spread(0.1, 5), function(x) plnorm(x, 0, 1))
timed_calc("qlnorm_0_1", probabilities, function(p) qlnorm(p, 0, 1))
timed_calc("pgeom_0_2", floor(spread(0, 20)), function(k) pgeom(k, 0.2))
timed_calc("qgeom_0_2", probabilities, function(p) qgeom(p, 0.2))
timed_calc("pnbinom_2_5_0_3", floor(spread(0, 30)), function(k) pnbinom(k, 2.5, 0.3))
timed_calc("qnbinom_2_5_0_3", probabilities, function(p) qnbinom(p, 2.5, 0.3))
timed_calc("phyper_300_700_200", floor(spread(40, 80)), function(k) phyper(k, 300, 700, 200))
timed_calc("qhyper_300_700_200", probabilities, function(p) qhyper(p, 300, 700, 200))
