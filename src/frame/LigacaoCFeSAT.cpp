// The CF-e SAT operations of the e-document window as the point of sale
// reaches them: one window per session.
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/CFeSATPDV.h"
#include "src/frame/JanelaCupomPDV.h"

#include <memory>

namespace {

namespace edoc = korva::edoc;

// Keeps one window for the whole session, so what setarParametrosEDocNFCe puts into it is still
// there for a later send, resend or cancel. Those three fix the kind at TeCFE, which is why
// callers pass none.
class CFeSATDaJanela : public edoc::SessaoCFeSAT {
public:
    explicit CFeSATDaJanela(platform::db::Database* conexao) : janela_(korva::frame::JanelaDoPdv(conexao)) {}

    void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, edoc::OrigemCupom Origem) override
    {
        korva::frame::ConfiguraJanelaCupom(*janela_, Empresa, ConexaoDoPdv, SequencialPDV, Origem);
    }
    edoc::RetornoCFeSAT EnviarCFeSAT(double IdCupom, QTextEdit* Fita, const edoc::FormaEmissaoCupom& Forma) override
    {
        const edoc::TRetornoManager r = janela_->EnviarCFeSAT(
            IdCupom, Fita, korva::frame::FormaEmissaoCupomDaJanela(Forma), edoc::TTipoEnvioNFCe::TeCFE);
        // Filled by position, so this order must follow the members of RetornoCFeSAT; swapping two
        // of the same type would still compile.
        return {r.situacao, r.codigoRetorno, r.descricaoRetorno, r.chaveAcesso, r.numero_documento};
    }
    bool ReenviarCFe(double IdCupom, QTextEdit* Fita, const edoc::FormaEmissaoCupom& Forma,
                     const QString& Usuario) override
    {
        return janela_->ReenviarCFe(IdCupom, Fita, korva::frame::FormaEmissaoCupomDaJanela(Forma), Usuario,
                                    edoc::TTipoEnvioNFCe::TeCFE);
    }
    void CancelarCFe(double IdCupom, const QString& Chave, const QString& Justificativa, QTextEdit* Fita,
                     const QString& Usuario) override
    {
        janela_->CancelarCFe(IdCupom, Chave, Justificativa, Fita, Usuario, edoc::TTipoEnvioNFCe::TeCFE);
    }

private:
    std::unique_ptr<TF_eDoc> janela_;
};

// Built with the library's statics: its constructor registers the factory and its destructor
// registers null, so sessions can be opened through it as long as it lives.
korva::frame::RegistroSessaoPdv<CFeSATDaJanela, &edoc::RegistraSessaoCFeSAT> registroCFeSAT;

}  // namespace
