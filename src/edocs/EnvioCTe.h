#pragma once

#include "src/edocs/ClienteManager.h"
#include "src/edocs/FonteTX2CTe.h"
#include "src/edocs/RegrasManager.h"
#include "src/edocs/RetornoManager.h"
#include "src/edocs/SituacoesCTe.h"
#include "src/edocs/TiposEDoc.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Database;
class Query;
}

// The CT-e send (batch, or one by one from layout 4.00), the resolve of CT-e
// left in processing and how each manager answer becomes the row's
// situation. Window-free: what it needs of the window comes in AmbienteCTe.
namespace korva::edoc {

struct AmbienteCTe {
    platform::db::Database* banco = nullptr;
    ClienteManager* cliente = nullptr;
    std::function<void(const QString& Texto, const QColor& Cor)> log;
    // The CT-e emission form chosen and the contingency reason shown.
    std::function<TFormaEmissao()> formaEmissao;
    std::function<QString()> motivoContingencia;
    // The manager's "NumeroAutomatico" for CT-e.
    std::function<QString()> numeracaoAutomatica;
    // The tag pre-check: true when the CT-e (named by Identificacao in its
    // log lines) may be sent.
    std::function<bool(const QString& Identificacao, double IdCte)> validarTagsCTe;
    // The words of a situation code (for the reply reader).
    DescricaoSituacao descricaoSituacao;
};

// The log line of one CT-e's result.
LinhaLog exibirRetornoCTe(const TRetornoManager& Retorno);

// The processed document of a reply's XML field: the first 9 characters
// dropped, cut after the closing tag (</cteProc> for CT-e, else </nfeProc>);
// without it, the first 9 remaining characters.
QString extrairXmlProcessado(const QString& Texto, bool CTe);
// The cancellation event of a reply field, cut after </procEventoCTe>
// (without it, the first 15 remaining characters).
QString extrairXmlEventoCTe(const QString& Texto);

// Whether a reply reports the tax authority's outage ("108" or "109" with
// "PARALISADO"); logs it in red.
bool verificarSefazParalisado(const QString& Resposta,
                              const std::function<void(const QString&, const QColor&)>& Log);

class EnvioCTe {
public:
    explicit EnvioCTe(AmbienteCTe Ambiente);

    SituacoesCTe& Situacoes() { return situacoes_; }

    // The selection rules of a send ("E") or a resolve ("R") over the CT-e
    // of KORVA.CLAUSULA_IN key 1 (Lista): every refusal shows its warning;
    // true when none refused. ViagemDoRomaneio: the romaneio's invoices
    // belong to a trip (their NF-e must be authorised).
    bool verificaSelecaoCTe(const QString& Operacao, platform::db::Query& Lista, bool ViagemDoRomaneio);

    // Sends the list (id_cte, chave_acesso, numero_documento) with Versao's
    // form; from "4.00" one CT-e per request in the order of Ordem
    // (document numbers as the grid shows them; empty: the list's order).
    TRetornoManager enviarLoteCTe(platform::db::Query& Lista, FonteTX2CTe& Fonte, const QString& Versao,
                                  const QStringList& Ordem = {});
    TRetornoManager resolverCTePorChave(double IdCte, const QString& Chave);

    TRetornoManager consultarCTePorChave(const QString& Chave, double Id);
    TRetornoManager trataRetornoManager(double Id, const QString& Chave, bool ConsultaPorChave, const QString& Modo,
                                        const QString& Resposta);
    void aplicarSituacaoCTe(const TRetornoManager& Retorno, bool Descartar);
    void gravarXmlCTe(const TRetornoManager& Retorno);
    void descartarCTe(const QString& Chave);
    // A cancellation the manager reports: its date and event XML (an XML
    // that cannot be had stays empty), then the database part.
    void setarSituacaoCTeCancelado(double IdCte, const QString& Chave, const QString& Tipo);
    QString consultarXmlCancelamentoCTe(const QString& Chave);

private:
    // One reply line of a CT-e, its XML field cut to the processed CT-e.
    TRetornoManager InterpretaRetornoCTe(const QString& Resposta, double Id);
    void Log(const QString& Texto, const QColor& Cor) const;
    void FormaNovamente(TCTe& CTe);
    // Pre-check, form, P and the document's lines; false when refused.
    bool Prepara(TCTe& CTe, const QString& Identificacao, const QString& Numero, FonteTX2CTe& Fonte,
                 QStringList& Linhas);
    QString Posta(const QStringList& Linhas);

    AmbienteCTe ambiente_;
    SituacoesCTe situacoes_;
};

}  // namespace korva::edoc
