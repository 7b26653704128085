// Window entry point of the financial library: the settlement of titles receivable.
#include "platform/ui/Application.h"
#include "src/frame/Export.h"
#include "src/frame/LibraryFrame.h"
#include "src/settlement/AberturasLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo.h"
#include "src/settlement/U_Liquidacao_Titulo_Caixa.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe.h"
#include "src/settlement/U_Cancelamento_Liquidacao_Titulo.h"

#include "host/host_api.h"

#include <memory>
#include <type_traits>

KORVA_EXPORT void Ex_F_Liquidacao_Titulo(void* /*reserved*/, bool Modal)
{
    // "&Baixar" opens the detail; a failed generation raises before it shows.
    korva::liquidacao::RegistraDetalheLiquidacao([](QObject* owner, korva::liquidacao::OrigemLiquidacao& origem) {
        std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> detalhe(
            platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe>(owner, origem));
        detalhe->validarTitulos();
        detalhe->ShowModal();
    });
    // "&Abertura / Fechamento de Caixa" opens the cash window over the list's company.
    korva::liquidacao::RegistraCaixaLiquidacao([](QObject* owner, korva::liquidacao::OrigemLiquidacao& origem) {
        std::unique_ptr<TF_Liquidacao_Titulo_Caixa> caixa(
            platform::ui::CreateForm<TF_Liquidacao_Titulo_Caixa>(owner, origem));
        caixa->ShowModal();
    });
    F_Liquidacao_Titulo = platform::ui::Application::Instance().CreateForm<TF_Liquidacao_Titulo>();
    frame::ShowLibraryForm(F_Liquidacao_Titulo, Modal);
}

static_assert(std::is_same_v<decltype(&Ex_F_Liquidacao_Titulo), korva::host::FormExportFn>);

namespace {

// The detail window reads the cancellation window while it settles a
// mirror: its companies, and the cancelled row's settlement date as base.
class OrigemCancelamento : public korva::liquidacao::OrigemLiquidacao {
public:
    explicit OrigemCancelamento(TF_Cancelamento_Liquidacao_Titulo& janela) : janela_(janela) {}
    qint64 EmpresaLocal() const override { return janela_.EmpresaLocal(); }
    qint64 Empresa() const override { return janela_.Empresa(); }
    QDate DataBase() const override { return janela_.DataBaixaAtual(); }
    platform::Decimal TcValor() const override { return platform::Decimal::Parse(u"1"); }
    QString ImpressoraPadrao() const override { return janela_.v_impressora_padrao; }

private:
    TF_Cancelamento_Liquidacao_Titulo& janela_;
};

}  // namespace

KORVA_EXPORT void Ex_F_Cancelamento_Liquidacao_Titulo(void* /*reserved*/, bool Modal)
{
    // "Cancelar Parcial": the detail window on the mirror, in cancellation mode.
    TF_Cancelamento_Liquidacao_Titulo::RegistraDetalhe(
        [](TF_Cancelamento_Liquidacao_Titulo& janela, qint64 espelho, qint64 cancelada) {
            OrigemCancelamento origem(janela);
            std::unique_ptr<TF_Liquidacao_Titulo_Detalhe> detalhe(platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe>(
                &platform::ui::Application::Instance(), origem));
            detalhe->v_id_transacao_liquidacao_cancela = cancelada;
            detalhe->VinculaCancelamento(janela);
            detalhe->Set_ID_TRANSACAO_LIQUIDACAO(espelho);
            detalhe->SetTag(1);
            detalhe->validarTitulos();
            detalhe->ShowModal();
        });
    F_Cancelamento_Liquidacao_Titulo =
        platform::ui::Application::Instance().CreateForm<TF_Cancelamento_Liquidacao_Titulo>();
    frame::ShowLibraryForm(F_Cancelamento_Liquidacao_Titulo, Modal);
}

static_assert(std::is_same_v<decltype(&Ex_F_Cancelamento_Liquidacao_Titulo), korva::host::FormExportFn>);
