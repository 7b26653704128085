#pragma once

#include <QString>

namespace platform {

// Amounts in Portuguese words, lower case with accents: "cento e vinte e três
// reais e quarenta e cinco centavos", "mil reais", "um milhão de reais",
// "um centavo", "zero reais". With blank currency words it spells plain
// numbers ("dois mil e vinte e quatro"). The value is taken at two decimals,
// rounded half away from zero; a negative amount starts with "menos".
class TExtenso {
public:
    double Value() const { return value_; }
    void SetValue(double value) { value_ = value; }
    // The words of Value.
    QString Text() const { return GetExtenso(value_); }
    QString GetExtenso(double valor) const;

    // Currency words: singular and plural of the unit and of its cents.
    // Defaults "real", "reais", "centavo", "centavos".
    void SetMoeda(const QString& singular, const QString& plural);
    void SetCentavos(const QString& singular, const QString& plural);
    const QString& MoedaSingular() const { return moedaSingular_; }
    const QString& MoedaPlural() const { return moedaPlural_; }
    const QString& CentavoSingular() const { return centavoSingular_; }
    const QString& CentavoPlural() const { return centavoPlural_; }

private:
    double value_ = 0;
    QString moedaSingular_ = QStringLiteral("real");
    QString moedaPlural_ = QStringLiteral("reais");
    QString centavoSingular_ = QStringLiteral("centavo");
    QString centavoPlural_ = QStringLiteral("centavos");
};

// A whole number in words ("zero", "mil", "um milhão e cem").
QString NumeroPorExtenso(qint64 numero);

}  // namespace platform
