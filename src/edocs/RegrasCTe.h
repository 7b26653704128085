#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What the CT-e and trip pages decide without a window: the pre-send check
// of a CT-e's vehicle and ICMS values, state codes, the outage words of a
// status reply, the cancellation event of a reply field, the refusals of
// the XML export and e-mail, and which actions a selection leaves enabled.
namespace korva::edoc {

// Empty: valid; otherwise one whole two-letter code of the accepted list, any case.
bool ValidaUF(const QString& Uf);

struct ParalisacaoSefaz {
    bool paralisado = false;
    QString mensagem;  // the red log line ("" when not stopped)
};
// "108" or "109" with the word PARALISADO (any case).
ParalisacaoSefaz VerificaSefazParalisado(const QString& Resposta);

// Drops the first 9 characters, keeps up to and including the first
// "</procEventoCTe>"; without it the first 15 characters remain.
QString ExtraiXmlEventoCTe(const QString& Texto);

// One vehicle as the check reads it (texts as the tag query gives them).
struct VeiculoVerificacao {
    QString capacidadeKg;  // capKG_336
    QString placa;         // placa_334
    QString ufPlaca;       // uf_342
    QString ufProprietario;  // UF_349
};

// The ICMS tags of the CT-e header (empty text: null).
struct IcmsVerificacao {
    QString cst_609, vBC_610, pICMS_611, vICMS_612;
    QString cst_613, pRedBC_614, vBC_615, pICMS_616, vICMS_617;
    QString cst_619, vBCSTRet_620, vICMSSTRet_621, pICMSSTRet_622;
    bool tem609 = false, tem613 = false, tem619 = false;  // the CST column not null
};

struct LinhaVerificacao {
    QString texto;
    bool vermelha = false;
};

struct ResultadoVerificacaoCTe {
    bool aceito = true;
    // In order; an empty red line stands before the first red failure.
    std::vector<LinhaVerificacao> linhas;
};

ResultadoVerificacaoCTe VerificaTagsCTe(const QString& Numero, const std::vector<VeiculoVerificacao>& Veiculos,
                                       const IcmsVerificacao* Icms);

struct CTeListado {
    QString numero;
    QString situacao;
};
// The refusal of the XML export (empty: goes on).
QString SelecaoExportaXMLCTe(const std::vector<CTeListado>& CTes);
// The refusal of the e-mail resend (empty: goes on).
QString SelecaoReenviarEmailCTe(const std::vector<CTeListado>& CTes);

// The actions a selection leaves: by the species of its last CT-e.
enum class AcoesSelecaoCTe {
    Documento,  // "CTe": the document actions enabled
    Papel,      // "CT": only print and preview
    Nenhuma,    // anything else, also an empty selection
};
AcoesSelecaoCTe AcoesPorEspecie(const QString& Especie);

}  // namespace korva::edoc
