#include "src/edocs/nfetxt/U_NFe_Msg.h"

#include "ui_U_NFe_Msg.h"

#include <QHeaderView>

namespace {
const int kAlturaSemDica = 233;
const int kAlturaComDica = 370;
}  // namespace

TF_NFe_Msg::TF_NFe_Msg(QObject* owner) : platform::ui::Form(owner), ui_(std::make_unique<Ui::TF_NFe_Msg>())
{
    ui_->setupUi(this);
    ui_->StringGrid1->setColumnWidth(0, 100);
    ui_->StringGrid1->setColumnWidth(1, 60);
    ui_->StringGrid1->setColumnWidth(2, 326);
    ui_->BitBtn_Ok->setDefault(true);
    connect(ui_->BitBtn_Dica, &QPushButton::clicked, this, [this] { BitBtn_DicaClick(); });
    connect(ui_->BitBtn_Ok, &QPushButton::clicked, this, [this] { BitBtn_OkClick(); });
}

TF_NFe_Msg::~TF_NFe_Msg() = default;

QTableWidget* TF_NFe_Msg::Grade() const { return ui_->StringGrid1; }
QPushButton* TF_NFe_Msg::BotaoDica() const { return ui_->BitBtn_Dica; }
QWidget* TF_NFe_Msg::PainelDica() const { return ui_->Panel_Dica; }

void TF_NFe_Msg::preencher_grid(const QList<korva::edoc::nfetxt::NotaSolicitada>& mtx_nota, qint16 mtx_linha)
{
    const QList<QStringList> linhas = korva::edoc::nfetxt::LinhasMensagem(mtx_nota.mid(0, qMax<int>(0, mtx_linha)));
    ui_->StringGrid1->setRowCount(linhas.size());
    for (int i = 0; i < linhas.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ui_->StringGrid1->setItem(i, c, new QTableWidgetItem(linhas[i].value(c)));
}

void TF_NFe_Msg::FormShow()
{
    ui_->BitBtn_Dica->setFocus();
    ui_->Panel_Dica->hide();
    ui_->BitBtn_Dica->setText(QStringLiteral("Dica >>"));
    resize(width(), kAlturaSemDica);
}

void TF_NFe_Msg::BitBtn_DicaClick()
{
    const bool mostrar = ui_->Panel_Dica->isHidden();
    ui_->Panel_Dica->setVisible(mostrar);
    ui_->BitBtn_Dica->setText(mostrar ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    resize(width(), mostrar ? kAlturaComDica : kAlturaSemDica);
}

void TF_NFe_Msg::BitBtn_OkClick() { Close(); }
