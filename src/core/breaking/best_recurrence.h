// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ciphendo::breaking {

// A search that restarts from random keys stops once its best score has come back a few
// times: more restarts would most likely find the same key again. Counts those returns.
class BestRecurrence {
public:
    void record(double score) {
        if (score > m_best + kSame) {
            m_best = score;
            m_hits = 1;
        } else if (score > m_best - kSame) {
            ++m_hits;
        }
    }
    double best() const { return m_best; }
    // How many restarts reached the best score so far.
    int hits() const { return m_hits; }

private:
    // Scores this close are the same key reached again (sums of the same table entries).
    static constexpr double kSame = 1e-6;
    double m_best = -1e300;
    int m_hits = 0;
};

} // namespace ciphendo::breaking
