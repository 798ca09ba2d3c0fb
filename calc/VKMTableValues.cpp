#include "VKMTableValues.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Extended TailCut = TableDropped / 2;

// The discrete rows have light tails: once their spread is wide, the outcomes that carry all but
// 1e-12 of the probability span some fourteen standard deviations or more, so a standard
// deviation above this spreads the rows over more than MaxTableRows outcomes. Refusing it first
// keeps the quantile searches away from parameters far beyond what a table can show.
constexpr Extended WidestSpread = 8000;

// A sum of positive terms with the rounding error of each addition carried along (Neumaier):
// 100,000 additions lose no more than one.
class TCompensatedSum {
public:
    explicit TCompensatedSum(Extended start) : m_sum(start) {}
    void Add(Extended term) {
        const Extended sum = m_sum + term;
        m_carry +=
            std::fabs(m_sum) >= std::fabs(term) ? (m_sum - sum) + term : (term - sum) + m_sum;
        m_sum = sum;
    }
    // The running sums start from one tail and add the rounding of every term: at the far end of
    // the support they can pass 1 by a few units in the last place, which no probability does.
    Extended Value() const { return std::clamp<Extended>(m_sum + m_carry, 0, 1); }

private:
    Extended m_sum;
    Extended m_carry = 0;
};

bool AllFinite(const std::vector<Extended> &values) {
    return std::all_of(values.begin(), values.end(),
                       [](Extended value) { return std::isfinite(value); });
}

} // namespace

TDiscreteTable DiscreteTable(const TDistribution &d, const TParams &v) {
    TDiscreteTable table;
    const TEngineFunctions &f = d.Exact;
    if (!(d.Moments(v).Variance <= WidestSpread * WidestSpread)) {
        table.Status = tsTooWide;
        return table;
    }
    const Extended first = f.LowerQuantile(v, TailCut);
    const Extended last = f.UpperQuantile(v, TailCut);
    if (!std::isfinite(first) || !std::isfinite(last) || last < first) {
        table.Status = tsNoValue;
        return table;
    }
    if (last - first + 1 > MaxTableRows) {
        table.Status = tsTooWide;
        return table;
    }
    const auto rows = static_cast<std::size_t>(last - first + 1);
    table.First = static_cast<long long>(first);
    table.Prob.resize(rows);
    for (std::size_t i = 0; i < rows; ++i)
        table.Prob[i] = f.Point(v, first + Extended(i));
    table.AtMost.resize(rows);
    TCompensatedSum lower(f.Lower(v, first));
    table.AtMost[0] = lower.Value();
    for (std::size_t i = 1; i < rows; ++i) {
        lower.Add(table.Prob[i]);
        table.AtMost[i] = lower.Value();
    }
    table.AtLeast.resize(rows);
    TCompensatedSum upper(f.Upper(v, last - 1)); // P(X > last - 1) = P(X >= last)
    table.AtLeast[rows - 1] = upper.Value();
    for (std::size_t i = rows - 1; i-- > 0;) {
        upper.Add(table.Prob[i]);
        table.AtLeast[i] = upper.Value();
    }
    if (!AllFinite(table.Prob) || !AllFinite(table.AtMost) || !AllFinite(table.AtLeast))
        return {tsNoValue, 0, {}, {}, {}};
    return table;
}

std::vector<Extended> QuantileProbabilities() {
    std::vector<Extended> probabilities;
    for (int i = 1; i < 10; ++i)
        probabilities.push_back(i / 1000.0L);
    for (int i = 1; i < 100; ++i)
        probabilities.push_back(i / 100.0L);
    for (int i = 991; i < 1000; ++i)
        probabilities.push_back(i / 1000.0L);
    return probabilities;
}

TQuantileTable QuantileTable(const TDistribution &d, const TParams &v) {
    TQuantileTable table;
    table.Probabilities = QuantileProbabilities();
    for (const Extended p : table.Probabilities) {
        table.Lower.push_back(d.Exact.LowerQuantile(v, p));
        table.Upper.push_back(d.Exact.UpperQuantile(v, p));
    }
    if (!AllFinite(table.Lower) || !AllFinite(table.Upper))
        return {tsNoValue, {}, {}, {}};
    return table;
}
