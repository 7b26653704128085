#include "src/edocs/nfetxt/U_NFe.h"

#include "ui_U_NFe.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"
#include "src/edocs/nfetxt/U_NFe_Msg.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QCoreApplication>

namespace nfetxt = korva::edoc::nfetxt;

namespace {

nfetxt::ConfiguracaoEmissor LeConfiguracao()
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT pasta_destino_nfe, identificacao_ambiente_nfe, tipo_emissor "
                              "FROM korva_ven.parametros WHERE codigo_empresa = :empresa");
    q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(korva::RetornaEmpresa().toLongLong());
    q.Open();
    nfetxt::ConfiguracaoEmissor c;
    if (!q.Eof()) {
        c.pasta = q.FieldByName("pasta_destino_nfe")->AsString().trimmed();
        c.ambiente = q.FieldByName("identificacao_ambiente_nfe")->AsVariant().toInt();
        c.tipoEmissor = q.FieldByName("tipo_emissor")->AsVariant().toInt();
    }
    return c;
}

}  // namespace

TF_NFe::TF_NFe(QObject* owner) : platform::ui::Form(owner), ui_(std::make_unique<Ui::TF_NFe>())
{
    ui_->setupUi(this);
    for (QLabel* l : {ui_->lblBuscandoNFs, ui_->lblMontandoNFe, ui_->lblGravandoNFe})
        l->hide();
}

TF_NFe::~TF_NFe() = default;

QLabel* TF_NFe::Rotulo(int passo) const
{
    return passo == 0 ? ui_->lblBuscandoNFs : passo == 1 ? ui_->lblMontandoNFe : ui_->lblGravandoNFe;
}

QProgressBar* TF_NFe::Progresso() const { return ui_->GaugeProgressao; }

void TF_NFe::Destaca(QLabel* rotulo, bool negrito)
{
    QFont f = rotulo->font();
    f.setBold(negrito);
    rotulo->setFont(f);
    if (negrito)
        rotulo->show();
}

void TF_NFe::gerarNFe(const QList<qint64>& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    count = qBound(0, count, qMin<int>(200, nronf.size()));
    ui_->GaugeProgressao->setMaximum(count);
    ui_->GaugeProgressao->setValue(0);
    ui_->lblBuscandoNFs->setText(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                           : QStringLiteral("Buscando dados das Notas Fiscais"));
    for (QLabel* l : {ui_->lblBuscandoNFs, ui_->lblMontandoNFe, ui_->lblGravandoNFe})
        l->hide();
    const nfetxt::ConfiguracaoEmissor emissor = LeConfiguracao();
    korva::LimpaClausulaIn(2);

    Destaca(ui_->lblBuscandoNFs, true);
    QCoreApplication::processEvents();
    if (funcaoEmissor == 1)
        show();
    Destaca(ui_->lblBuscandoNFs, false);
    Destaca(ui_->lblMontandoNFe, true);

    nfetxt::FonteNFeTXTBanco fonte(Data_Base());
    nfetxt::GeradorNFeTXT gerador(Data_Base(), fonte);
    gerador.AoLerNota = [this] {
        ui_->GaugeProgressao->setValue(ui_->GaugeProgressao->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const nfetxt::ResultadoGeracaoNFe r = gerador.Gera(nronf.mid(0, count), tpnf, nfini, emissor,
                                                       korva::RetornaUsuario(), korva::RetornaDataServidor());
    for (qint64 id : r.idsNotaFiscal)
        korva::InsereClausulaIn(2, QVariant(id));
    Destaca(ui_->lblMontandoNFe, false);
    Destaca(ui_->lblGravandoNFe, true);
    if (!r.mensagem.isEmpty())
        platform::ui::MessageDlg(r.mensagem, platform::ui::mtInformation, platform::ui::mbOK);
    Destaca(ui_->lblGravandoNFe, false);

    if (!r.naoGeradas.isEmpty()) {
        TF_NFe_Msg msg(this);
        msg.preencher_grid(r.naoGeradas, qint16(r.naoGeradas.size()));
        msg.ShowModal();
    }
    Close();
    korva::LimpaClausulaIn(2);
}
