#pragma once

#include "platform/core/Decimal.h"
#include "platform/dotmatrix/TRDprint.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// Customer cheques on a continuous form of a dot-matrix printer: the texts and
// positions of faces, backs and copies, free of database and window so that
// they can be checked without a printer.
namespace korva::pagamento::cheques {

// Letters a to z become A to Z; accented letters and everything else stay.
QString MaiusculaAZ(const QString& texto);

// "Janeiro" to "Dezembro" for 1 to 12; empty for any other number.
QString NomeMes(int mes);

// The upper-case words of an amount ("CENTO E DEZ REAIS").
QString PalavrasDoValor(const platform::Decimal& valor);

struct LinhasExtenso {
    QString linha1, linha2;
    bool operator==(const LinhasExtenso&) const = default;
};

// The two lines of the amount in words, filled with "*" and closed with ")".
// With figures, line 1 starts with the value in figures in parentheses.
// Words beyond the 110th position are cut.
LinhasExtenso LinhasValorExtenso(const QString& palavras, bool comValorNumerico, const QString& valorFormatado);

// Where a bank's cheque form takes each field; lines and columns from 1.
struct LayoutChequeBanco {
    int quantidadeLinhas = 0, largura = 0, quantidadeCheques = 1;
    bool oitavos = false;
    int linhaValor = 0, colunaValor = 0;
    int linhaExtenso1 = 0, colunaExtenso1 = 0;
    int linhaExtenso2 = 0, colunaExtenso2 = 0;
    int linhaNominal = 0, colunaNominal = 0;
    int linhaData = 0, colunaData = 0;
    int linhaAno = 0, colunaAno = 0;
};

struct FaceCheque {
    platform::Decimal valor;
    QString nominal;
    QDate data;
    bool comValorNumerico = false;  // the company prints figures before the words
};

// Sets lines, columns and line spacing of a job for the form.
void AjustaPagina(platform::dotmatrix::TRDprint& impressora, const LayoutChequeBanco& layout, bool comEspacamento);

// Places the faces side by side, QUANTIDADE_CHEQUES a page, on an open job.
void ColocaFaces(platform::dotmatrix::TRDprint& impressora, const LayoutChequeBanco& layout, const QString& cidade,
                 const std::vector<FaceCheque>& faces);

// A title paid by a cheque, as its back lists it.
struct TituloVerso {
    QString especie, numeroTitulo, numeroTituloBanco;
};

// "DUP-123, NF-9": the bank's number unless it is "." or "-".
QString ListaTitulosVerso(const std::vector<TituloVerso>& titulos);

// Places the backs; an empty list is a cheque without titles, which takes no place.
void ColocaVersos(platform::dotmatrix::TRDprint& impressora, const LayoutChequeBanco& layout,
                  const std::vector<QString>& listas);

struct LinhaCopia {
    QString especie, numeroTitulo, razaoSocial;
    platform::Decimal valorLiquido;
};

struct CopiaCheque {
    int numeroCopia = 0;
    QString nomeBanco, agencia, data, documento, nominal;
    platform::Decimal valor;
    std::vector<LinhaCopia> linhas;
};

// The text lines of one copy, pages of 14 title rows.
QStringList LinhasCopia(const CopiaCheque& copia);

// The copies as the printer takes them: Windows-1252, CR LF line ends.
QByteArray TextoCopias(const std::vector<CopiaCheque>& copias);

// Sends the copies as one raw job (a CupsSink for people, memory in tests);
// nothing for no copy. A failed delivery raises platform::Exception.
void EnviaCopias(platform::dotmatrix::PrintSink& destino, const std::vector<CopiaCheque>& copias);

}  // namespace korva::pagamento::cheques
