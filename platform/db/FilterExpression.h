#pragma once

#include <QString>

#include <memory>

namespace platform::db {

class DataSet;

// A dataset filter such as "SITUACAO = 'P' AND (VALOR > 10 OR OBS IS NULL)":
// comparisons (= <> < > <= >=) of fields and constants, IS [NOT] NULL, AND,
// OR, NOT and parentheses. A text constant ending in '*' compared with = or <>
// matches as a prefix.
class FilterExpression {
public:
    // Throws EDatabaseError on a syntax error.
    explicit FilterExpression(const QString& text);
    ~FilterExpression();

    // Evaluated on the dataset's active record.
    bool Matches(const DataSet& dataSet, bool caseInsensitive) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
};

}  // namespace platform::db
