#include "PDFGraphModel.h"

#include "PDFCalc.h"
#include "VKMConvert.h"
#include "VKMExact.h"
#include "VKMStatistics.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// A Poisson mean beyond this has outcomes past the counts the engine walks.
constexpr Extended LargestPoissonMean = 1e17L;

const QChar LessOrEqual(0x2264);
const QChar GreaterOrEqual(0x2265);
const QChar Mu(0x03BC);
const QChar Sigma(0x03C3);

// The smallest K in [Lo, Hi] for which Pred holds; Pred is false up to some K and true from it
// on, and holds at Hi.
template <class TPred>
long long FirstTrue(long long Lo, long long Hi, TPred Pred) {
    while (Lo < Hi) {
        const long long mid = Lo + (Hi - Lo) / 2;
        if (Pred(mid))
            Hi = mid;
        else
            Lo = mid + 1;
    }
    return Lo;
}

long long Whole(Extended X) {
    return std::llround(X);
}

QString WholeText(Extended X) {
    return QString::number(Whole(X));
}

} // namespace

TGraphModel::TGraphModel(const TGraphInput &Input) : m_kind(Input.Distribution) {
    if (!Input.Unread.isEmpty()) {
        m_error = Input.Unread;
        return;
    }
    switch (m_kind) {
    case dkNormal:
    case dkInverseNormal:
        m_mean = Input.Mean;
        m_sdev = Input.SDev;
        if (!std::isfinite(m_mean))
            m_error =
                QCoreApplication::translate("PDFGraphModel", "The mean is not a finite number");
        else if (!(m_sdev >= 0) || !std::isfinite(m_sdev))
            m_error = StdDevError();
        return;
    case dkBinomial:
        m_discrete = true;
        m_n = Input.N;
        m_p = Input.Mean;
        if (!(m_p >= 0 && m_p <= 1)) {
            m_error = ProbabilityError();
            return;
        }
        if (m_n < 0) {
            m_error = TrialsError();
            return;
        }
        m_largest = m_n;
        if (m_n == 0 || m_p == 0 || m_p == 1)
            m_certain = m_p == 1 ? m_n : 0;
        break;
    case dkPoisson:
        m_discrete = true;
        m_mean = Input.Mean;
        if (!(m_mean >= 0) || !std::isfinite(m_mean)) {
            m_error = PoissonMeanError();
            return;
        }
        if (m_mean > LargestPoissonMean) {
            m_error = QCoreApplication::translate("PDFGraphModel",
                                                  "A mean above 1E17 is too large to draw");
            return;
        }
        // P(X > m + 10 sqrt(m) + 40) is far below the tail left out, for every mean.
        m_largest = Whole(std::floor(m_mean + 10 * std::sqrt(m_mean) + 40));
        if (m_mean == 0)
            m_certain = 0;
        break;
    }
    FindCore();
}

Extended TGraphModel::Prob(long long K) const {
    if (m_certain)
        return K == *m_certain ? 1 : 0;
    if (m_kind == dkPoisson)
        return ExactPoissonProb(K, m_mean);
    if (K < 0 || K > m_n)
        return 0;
    return BinomialProb(m_n, static_cast<int>(K), m_p);
}

Extended TGraphModel::AtMost(long long K) const {
    if (m_kind == dkPoisson)
        return ExactPoissonAtMost(K, m_mean);
    if (K < 0)
        return 0;
    if (K >= m_n)
        return 1;
    return BinomialBelow(m_n, static_cast<int>(K + 1), m_p);
}

Extended TGraphModel::AtLeast(long long K) const {
    if (m_kind == dkPoisson)
        return ExactPoissonAtLeast(K, m_mean);
    if (K <= 0)
        return 1;
    if (K > m_n)
        return 0;
    return BinomialAbove(m_n, static_cast<int>(K - 1), m_p);
}

long long TGraphModel::Mode() const {
    if (m_certain)
        return *m_certain;
    if (m_kind == dkPoisson)
        return Whole(std::floor(m_mean));
    return std::clamp<long long>(Whole(std::floor((Extended(m_n) + 1) * m_p)), 0, m_n);
}

void TGraphModel::FindCore() {
    if (m_certain) {
        m_coreLo = m_coreHi = *m_certain;
        return;
    }
    // Two bisections over the tails: a few dozen tail evaluations whatever the spread.
    m_coreLo = FirstTrue(0, m_largest, [this](long long k) { return AtMost(k) > GraphTail; });
    m_coreHi =
        FirstTrue(m_coreLo, m_largest, [this](long long k) { return AtLeast(k + 1) <= GraphTail; });
}

QVector<TGraphSpan> RangeSpans(TRangeType Range, Extended A, Extended B, bool Discrete) {
    const Extended step = Discrete ? 1 : 0;
    const TGraphSpan whole{-GraphInfinity, GraphInfinity};
    switch (Range) {
    case rtEq:
        if (Discrete)
            return {{A, A}};
        return {};
    case rtLt:
        return {{-GraphInfinity, A - step}};
    case rtLe:
        return {{-GraphInfinity, A}};
    case rtGt:
        return {{A + step, GraphInfinity}};
    case rtGe:
        return {{A, GraphInfinity}};
    case rtLtLt:
    case rtLtLe:
    case rtLeLt:
    case rtLeLe: {
        const Extended lo = Range == rtLeLt || Range == rtLeLe ? A : A + step;
        const Extended hi = Range == rtLtLe || Range == rtLeLe ? B : B - step;
        if (hi < lo)
            return {};
        return {{lo, hi}};
    }
    case rtOutLtGt:
    case rtOutLtGe:
    case rtOutLeGt:
    case rtOutLeGe: {
        const Extended lo = Range == rtOutLeGt || Range == rtOutLeGe ? A : A - step;
        const Extended hi = Range == rtOutLtGe || Range == rtOutLeGe ? B : B + step;
        // The two parts meet (every outcome in one of them) or overlap.
        if (hi <= lo + step)
            return {whole};
        return {{-GraphInfinity, lo}, {hi, GraphInfinity}};
    }
    }
    return {};
}

namespace {

// The end the inverse normal solves for is A for one-bound ranges and for two-bound ranges whose
// B is fixed.
bool SolvesForA(const TGraphInput &Input) {
    return !NeedsB(Input.Range) || Input.FixEnd == feFixB;
}

QString BoundText(const TGraphInput &Input, Extended X) {
    if (Input.Distribution == dkBinomial || Input.Distribution == dkPoisson)
        return WholeText(X);
    return CompactNumber(X);
}

QString RangeText(TRangeType Range, const QString &A, const QString &B) {
    const QString le(LessOrEqual);
    const QString ge(GreaterOrEqual);
    switch (Range) {
    case rtEq:
        return QStringLiteral("P(X = %1)").arg(A);
    case rtLt:
        return QStringLiteral("P(X < %1)").arg(A);
    case rtLe:
        return QStringLiteral("P(X %1 %2)").arg(le, A);
    case rtGt:
        return QStringLiteral("P(X > %1)").arg(A);
    case rtGe:
        return QStringLiteral("P(X %1 %2)").arg(ge, A);
    case rtLtLt:
        return QStringLiteral("P(%1 < X < %2)").arg(A, B);
    case rtLtLe:
        return QStringLiteral("P(%1 < X %2 %3)").arg(A, le, B);
    case rtLeLt:
        return QStringLiteral("P(%1 %2 X < %3)").arg(A, le, B);
    case rtLeLe:
        return QStringLiteral("P(%1 %2 X %2 %3)").arg(A, le, B);
    case rtOutLtGt:
        return QCoreApplication::translate("PDFGraphModel", "P(X < %1 or X > %2)").arg(A, B);
    case rtOutLtGe:
        return QCoreApplication::translate("PDFGraphModel", "P(X < %1 or X %2 %3)").arg(A, ge, B);
    case rtOutLeGt:
        return QCoreApplication::translate("PDFGraphModel", "P(X %1 %2 or X > %3)").arg(le, A, B);
    case rtOutLeGe:
        return QCoreApplication::translate("PDFGraphModel", "P(X %1 %2 or X %3 %4)")
            .arg(le, A, ge, B);
    }
    return {};
}

} // namespace

QVector<TGraphBound> GraphBounds(const TGraphInput &Input) {
    const bool twoBounds = NeedsB(Input.Range);
    QVector<TGraphBound> bounds;
    if (Input.Distribution != dkInverseNormal) {
        bounds.append({Input.A, QStringLiteral("A"), BoundText(Input, Input.A)});
        if (twoBounds)
            bounds.append({Input.B, QStringLiteral("B"), BoundText(Input, Input.B)});
        return bounds;
    }
    const bool solvesA = SolvesForA(Input);
    if (twoBounds)
        bounds.append({Input.B, solvesA ? QStringLiteral("B") : QStringLiteral("A"),
                       BoundText(Input, Input.B)});
    if (Input.Answer && std::isfinite(*Input.Answer))
        bounds.append({*Input.Answer, solvesA ? QStringLiteral("A") : QStringLiteral("B"),
                       FloatToShownText(*Input.Answer, Input.Accuracy), true});
    return bounds;
}

std::optional<std::pair<Extended, Extended>> ShadingBounds(const TGraphInput &Input) {
    if (Input.Distribution != dkInverseNormal) {
        if (Input.Distribution == dkBinomial || Input.Distribution == dkPoisson)
            return std::make_pair(Extended(Whole(Input.A)), Extended(Whole(Input.B)));
        return std::make_pair(Input.A, Input.B);
    }
    if (!Input.Answer || !std::isfinite(*Input.Answer))
        return std::nullopt;
    if (!NeedsB(Input.Range))
        return std::make_pair(*Input.Answer, Extended(0));
    if (SolvesForA(Input))
        return std::make_pair(*Input.Answer, Input.B);
    return std::make_pair(Input.B, *Input.Answer);
}

std::optional<Extended> AnswerOfInputs(const TGraphInput &Drawn,
                                       const std::optional<TGraphInput> &Answered) {
    if (!Drawn.Answer || !Answered || !Answered->Answer)
        return std::nullopt;
    const TGraphInput &asked = *Answered;
    const bool same = Drawn.Distribution == asked.Distribution && Drawn.Range == asked.Range &&
                      Drawn.FixEnd == asked.FixEnd && Drawn.Mean == asked.Mean &&
                      Drawn.SDev == asked.SDev && Drawn.N == asked.N && Drawn.A == asked.A &&
                      Drawn.B == asked.B && *Drawn.Answer == *asked.Answer;
    if (!same)
        return std::nullopt;
    return Drawn.Answer;
}

QString GraphAnswerText(const TGraphInput &Input) {
    if (Input.Distribution != dkInverseNormal) {
        const QString range =
            RangeText(Input.Range, BoundText(Input, Input.A), BoundText(Input, Input.B));
        if (!Input.Answer)
            return range;
        return range + QStringLiteral(" = ") + FloatToShownText(*Input.Answer, Input.Accuracy);
    }
    // The probability is given; the end solved for is written as the answer shows it, or by its
    // name while there is no answer.
    const bool solvesA = SolvesForA(Input);
    const QString solved = Input.Answer ? FloatToShownText(*Input.Answer, Input.Accuracy)
                                        : (solvesA ? QStringLiteral("A") : QStringLiteral("B"));
    const QString fixed = BoundText(Input, Input.B);
    const QString range =
        solvesA ? RangeText(Input.Range, solved, fixed) : RangeText(Input.Range, fixed, solved);
    return range + QStringLiteral(" = ") + FloatToShownText(Input.A, Input.Accuracy);
}

QString GraphParameters(const TGraphInput &Input) {
    switch (Input.Distribution) {
    case dkNormal:
    case dkInverseNormal:
        return QStringLiteral("%1 = %2, %3 = %4")
            .arg(Mu)
            .arg(CompactNumber(Input.Mean))
            .arg(Sigma)
            .arg(CompactNumber(Input.SDev));
    case dkBinomial:
        return QStringLiteral("n = %1, p = %2").arg(Input.N).arg(CompactNumber(Input.Mean));
    case dkPoisson:
        return QStringLiteral("%1 = %2").arg(Mu).arg(CompactNumber(Input.Mean));
    }
    return {};
}

QString GraphTitle(const TGraphInput &Input) {
    return DistributionCaption(Input.Distribution) + QStringLiteral(": ") + GraphParameters(Input);
}
