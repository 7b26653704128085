// The coupon cancellation, voiding, printing, e-mail and XML operations of
// the e-document window as the point of sale reaches them: one window per
// session.
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/CancelamentoImpressaoCupomPDV.h"
#include "src/frame/JanelaCupomPDV.h"

#include <memory>

namespace {

namespace edoc = korva::edoc;

using korva::frame::TipoEnvioCupom;

// Passes the calls on to the one window the session owns, translating the interface's coupon kinds
// and reply into the window's types. The set-up stays in that window, so it carries over from one
// call to the next within a session and not between sessions.
class CancelamentoImpressaoDaJanela : public edoc::CancelamentoImpressaoCupomPDV {
public:
    explicit CancelamentoImpressaoDaJanela(platform::db::Database* conexao) : janela_(korva::frame::JanelaDoPdv(conexao)) {}

    void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, edoc::OrigemCupom Origem) override
    {
        korva::frame::ConfiguraJanelaCupom(*janela_, Empresa, ConexaoDoPdv, SequencialPDV, Origem);
    }
    void CancelarNFCe(double IdCupom, const QString& Chave, const QString& Justificativa, QTextEdit* Fita,
                      const QString& Usuario, edoc::DocumentoCupom Tipo) override
    {
        // The kind is translated by TipoEnvioCupom: NFe gives TeNFE, CFe gives TeCFE, and whatever
        // else arrives is handled as teNFCE, so a new kind needs its own case there.
        janela_->CancelarNFCe(IdCupom, Chave, Justificativa, Fita, Usuario, TipoEnvioCupom(Tipo));
    }
    edoc::InutilizacaoCupom InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                           const QString& Motivo, bool MostrarExcecao,
                                           edoc::DocumentoCupom Tipo) override
    {
        const edoc::TRetornoManager r =
            janela_->InutilizarNFCe(Serie, NotaIni, NotaFin, Motivo, MostrarExcecao, TipoEnvioCupom(Tipo));
        // Four parts of the window's reply are copied by position, so their order must follow the
        // members of InutilizacaoCupom.
        return {r.protocolo, r.codigoRetorno, r.descricaoRetorno, r.retorno_completo};
    }
    bool existeFechamentoCaixa(double IdCupom) override { return janela_->existeFechamentoCaixa(IdCupom); }
    QString ImprimirCupom(const QString& Chave, edoc::DocumentoCupom Tipo, const QString& TipoImpressao) override
    {
        return janela_->ImprimirNFe_NFCeManagerEdoc(QString(), Chave, TipoEnvioCupom(Tipo), TipoImpressao);
    }
    // Printing and preview take no document kind, so nothing is translated here; the window gets
    // the key and Fita as they come.
    void ImprimirNFCe(const QString& Chave, QTextEdit* Fita) override { janela_->ImprimirNFCe(Chave, Fita); }
    void PreviewNFCe(const QString& Chave, QTextEdit* Fita) override { janela_->PreviewNFCe(Chave, Fita); }
    void EnviarEmailNFCe(double IdCupom, const QString& Emails, const QString& Chave, QTextEdit* Fita,
                         edoc::DocumentoCupom Tipo) override
    {
        janela_->EnviarEmailNFCe(IdCupom, Emails, Chave, Fita, TipoEnvioCupom(Tipo));
    }
    void RecuperarXMLNFCe(const QString& Chave, QTextEdit* Fita, double IdCupom, edoc::DocumentoCupom Tipo) override
    {
        janela_->RecuperarXMLNFCe(Chave, Fita, IdCupom, TipoEnvioCupom(Tipo));
    }

private:
    std::unique_ptr<TF_eDoc> janela_;
};

// The template needs the session class and its registering function; the static object then offers
// the factory until the library's statics are destroyed.
korva::frame::RegistroSessaoPdv<CancelamentoImpressaoDaJanela, &edoc::RegistraCancelamentoImpressaoCupomPDV> registroCancelamentoImpressaoCupom;

}  // namespace
