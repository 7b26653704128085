#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

// How the customers' expedition file renders its fields: the masks, the
// separated and fixed-width lines, the CSV and the JSON, and the file's
// bytes (Windows-1252, CR LF). No window and no database of its own: the
// number and hour masks are evaluated by the formatter it is handed.
namespace korva::edoc::expedicao {

// The database's renderings of a number mask and of a date-and-time text
// ("DD/MM/YYYY HH24:MI:SS") under a mask.
class FormatadorMascaras {
public:
    virtual ~FormatadorMascaras() = default;
    virtual QString Numero(const QString& mascara, double valor) = 0;
    virtual QString Data(const QString& valor, const QString& mascara) = 0;
};

// One column of the data: its output name (the catalogue's description),
// whether it holds a number, and its field's mask.
struct ColunaExpedicao {
    QString nome;
    bool numerica = false;
    QString mascara;
};

using LinhaDados = std::vector<QVariant>;

// File name ending of a form ("T", "P", "F", "I": ".txt"; "E": ".csv";
// "J": ".json"); none for any other text (compared exactly).
std::optional<QString> ExtensaoDoFormato(const QString& formato);

// The value as the file reads it: dates as dd/mm/yyyy (with the time when it
// has one), numbers with a decimal comma, null as empty.
QString ValorComoTexto(const QVariant& valor);
// The value padded with blanks or cut to the mask's length; one blank for an
// empty value (empty when the mask is).
QString CompletaTextoMascara(const QString& mascara, const QVariant& valor);
// The text read as day/month/year (and time), written with the date pattern;
// none when it does not read as a date.
std::optional<QString> ReformataData(const QString& padrao, const QString& texto);
// The text laid into the edit mask ("0" and "9" take the next character,
// blank when none is left; other characters are written as they stand).
QString AplicaMascaraEdicao(const QString& mascara, const QString& texto);

class RenderizadorExpedicao {
public:
    RenderizadorExpedicao(std::vector<ColunaExpedicao> colunas, FormatadorMascaras& formatador);

    // The lines of a text form ("F", "P", "I", "T"); none for any other.
    QString LinhaTexto(const QString& formato, const LinhaDados& linha);
    // The whole file of a form: text lines, CSV or JSON, as Windows-1252
    // bytes; every text line ends in CR LF. Empty for an unknown form.
    QByteArray Arquivo(const QString& formato, const std::vector<LinhaDados>& linhas);
    // The position and name of the column rendered last ("2 - Peso"): what a
    // rendering error names.
    const QString& CampoAtual() const { return campoAtual_; }

    QString RegraFixa(int coluna, const QVariant& valor);
    QString RegraSeparada(int coluna, const QVariant& valor, QChar separador);
    QString RegraVirgula(int coluna, const QVariant& valor);

private:
    const ColunaExpedicao& Coluna(int coluna);
    QString NumeroOuBranco(const ColunaExpedicao& c, const QVariant& valor);
    QString Numero(const QString& mascara, const QVariant& valor);
    QString Hora(const QString& mascara, const QVariant& valor);
    QString ConteudoJson(const std::vector<LinhaDados>& linhas);

    std::vector<ColunaExpedicao> colunas_;
    FormatadorMascaras& formatador_;
    QString campoAtual_;
};

}  // namespace korva::edoc::expedicao
