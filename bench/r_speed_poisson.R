# R's Poisson and gamma functions on vectors, beside bench_exact's BM_PoissonSpread,
# BM_GammaSpread and BM_GammaInverseSpread. Sourced by r_speed.R; alone:
#
#     Rscript bench/r_speed_poisson.R
#
# Each line is the median of five timings of one call on a vector of a million arguments, in
# nanoseconds per element, labelled with the benchmark's own name.

per_element <- function(label, f) {
    times <- replicate(5, system.time(f())[["elapsed"]])
    cat(sprintf("%-48s %8.1f ns per element\n", label, median(times) / 1e6 * 1e9))
}

spread <- function(centre, sd) pmax(0, round(centre + sd * seq(-5, 5, length.out = 1e6)))

for (m in c(2, 100, 1e4, 1e9)) {
    k <- spread(m, sqrt(m))
    per_element(sprintf("BM_PoissonSpread/mean:%.0f/kind:0/width:0", m), function() ppois(k, m))
    per_element(sprintf("BM_PoissonSpread/mean:%.0f/kind:1/width:0", m),
                function() ppois(k, m, lower.tail = FALSE))
    per_element(sprintf("BM_PoissonSpread/mean:%.0f/kind:2/width:0", m), function() dpois(k, m))
}
# A two-bound range is two calls in R: P(k <= X <= k + w) = ppois(k + w) - ppois(k - 1).
for (m in c(100, 1e4, 1e9)) {
    k <- spread(m, sqrt(m))
    for (w in c(10, 100, 1000)) {
        per_element(sprintf("BM_PoissonSpread/mean:%.0f/kind:3/width:%d", m, w),
                    function() ppois(k + w, m) - ppois(k - 1, m))
    }
}

for (a in c(0.5, 5.5, 100, 1e4, 1e9)) {
    x <- pmax(a / 100, a + sqrt(a) * seq(-5, 5, length.out = 1e6))
    per_element(sprintf("BM_GammaSpread/a_e2:%.0f/upper:0", a * 100), function() pgamma(x, a))
    per_element(sprintf("BM_GammaSpread/a_e2:%.0f/upper:1", a * 100),
                function() pgamma(x, a, lower.tail = FALSE))
}

t <- seq(0, 1, length.out = 1e6)
p <- ifelse(t < 0.5, 10^(-300 + 299 * 2 * t), 0.1 + (0.999 - 0.1) * (2 * t - 1))
for (a in c(0.5, 5.5, 100, 1e4)) {
    per_element(sprintf("BM_GammaInverseSpread/a_e2:%.0f", a * 100), function() qgamma(p, a))
}
