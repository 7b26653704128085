// The coupon resolve and issue-mode operations of the e-document window as
// the point of sale reaches them: one window per session.
#include "src/edocs/U_eDoc.h"
#include "src/edocs/api/ResolucaoCupomPDV.h"
#include "src/edocs/nfce/FonteNFCeRegistrada.h"
#include "src/frame/JanelaCupomPDV.h"

#include <memory>

namespace {

namespace edoc = korva::edoc;

using korva::frame::TipoEnvioCupom;

// Exposes the e-document window's coupon operations to the point of sale through an interface of
// plain types. ResolucaoDaJanela owns one window, built on the connection it receives, and
// translates arguments on the way in and results on the way out. setarParametrosEDocNFCe
// configures that window, and later calls work with whatever state it holds by then. The status
// queries share this function, which copies four fields by position. The object at the end ties
// the class to its registration function.
edoc::StatusServicoCupom Status(const edoc::TStatusNFCe& s) { return {s.Ambiente, s.SitScan, s.SitSefaz, s.Modo}; }

class ResolucaoDaJanela : public edoc::ResolucaoCupomPDV {
public:
    // The window is created once and kept for the life of this object, so settings made by one
    // call are still there for the next.
    explicit ResolucaoDaJanela(platform::db::Database* conexao) : janela_(korva::frame::JanelaDoPdv(conexao)) {}

    void setarParametrosEDocNFCe(int Empresa, bool ConexaoDoPdv, double SequencialPDV, edoc::OrigemCupom Origem) override
    {
        korva::frame::ConfiguraJanelaCupom(*janela_, Empresa, ConexaoDoPdv, SequencialPDV, Origem);
    }
    QString ResolverNFCe(double IdCupom, const QString& Chave, QTextEdit* Fita, edoc::DocumentoCupom Tipo) override
    {
        // The interface's document type is converted to the window's own type here, as in the
        // other calls that take a Tipo.
        return janela_->ResolverNFCe(IdCupom, Chave, Fita, TipoEnvioCupom(Tipo));
    }
    bool ReenviarNFCe(double IdCupom, QTextEdit* Fita, const edoc::FormaEmissaoCupom& Forma, const QString& Usuario,
                      edoc::DocumentoCupom Tipo, int DocPendente) override
    {
        // The text is built only when the coupon must be sent again.
        const std::unique_ptr<edoc::FonteTX2NFCe> fonte = edoc::FonteTX2NFCeDaJanela(*janela_);
        // The text source was made from this same window and is passed by reference, so it is held
        // in a local that outlives the call.
        return janela_->ReenviarNFCe(IdCupom, Fita, korva::frame::FormaEmissaoCupomDaJanela(Forma), Usuario,
                                     TipoEnvioCupom(Tipo), DocPendente, *fonte);
    }
    edoc::ConsultaCupom ConsultarNFCe(double IdCupom, const QString& Chave, QTextEdit* Fita,
                                      edoc::DocumentoCupom Tipo) override
    {
        const edoc::TRetornoManager r = janela_->ConsultarNFCe(IdCupom, Chave, Fita, TipoEnvioCupom(Tipo));
        // Eight fields are copied by position, so this order must follow the member order of
        // ConsultaCupom.
        return {r.situacao,  r.descricaoSituacao, r.descricaoRetorno, r.codigoRetorno,
                r.protocolo, r.chaveAcesso,       r.dataAutorizacao,  r.dataCancelamento};
    }
    void DescartarNFCe(double IdCupom, const QString& Chave, QTextEdit* Fita, edoc::DocumentoCupom Tipo) override
    {
        janela_->DescartarNFCe(IdCupom, Chave, Fita, TipoEnvioCupom(Tipo));
    }
    edoc::StatusServicoCupom ConsultarStatusNFCe(QTextEdit* Fita) override
    {
        return Status(janela_->ConsultarStatusNFCe(Fita));
    }
    edoc::StatusServicoCupom ConsultarStatusNFe(QTextEdit* Fita) override
    {
        return Status(janela_->ConsultarStatusNFe(Fita));
    }
    bool ManagerAtivoNFCe() override { return janela_->verificarManagerAtivoNFCe(); }
    void SetarModoManagerNFCe(const QString& Modo) override { janela_->SetarModoManagerNFCe(Modo); }
    void AlterarModoNFe(const QString& Modo) override { janela_->AlterarModoNFeParametros(Modo); }
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, double CodigoEmpresa, const QString& Motivo,
                                  const QDateTime& DataContingencia) override
    {
        // The interface has no connection type parameter; it is taken from the window's current
        // FtipoConexao. InserirLogTipoEmissao does the same but passes it last.
        janela_->AtualizarTipoEmissaoPDVs(TipoEmissao, janela_->FtipoConexao, CodigoEmpresa, Motivo, DataContingencia);
    }
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma) override
    {
        janela_->InserirLogTipoEmissao(SequencialPDV, TipoEmissao, IdUsuario, CodigoEmpresa, Motivo, Usuario,
                                       ContingenciaForma, janela_->FtipoConexao);
    }
    void CarregarMotivosContingenciaNFCe(QComboBox* Combo, qint64 CodigoEmpresa) override
    {
        // The loader takes no company argument, so the company is stored in the window beforehand.
        // It stays set after the call and is what later operations on this window will see.
        janela_->EmpresaCupom = CodigoEmpresa;
        janela_->CarregarMotivosContingenciaNFCe(Combo);
    }

private:
    std::unique_ptr<TF_eDoc> janela_;
};

// ResolucaoDaJanela needs a connection and does not register itself, unlike an adapter that does
// so in its constructor. The class and its registration function are given to the helper as
// template arguments instead.
korva::frame::RegistroSessaoPdv<ResolucaoDaJanela, &edoc::RegistraResolucaoCupomPDV> registroResolucaoCupom;

}  // namespace
