/*
 * One window that serves seven positions on a cheque, set up by the Posicao given to the
 * constructor. The position picks a row of kDialogos, which gives the window its name and title
 * and the two edits their columns. The edits work directly on the row behind DS_Banco, so the
 * window keeps no values of its own.
 */
#include "src/payables/U_Detalhe_Banco_Cheque.h"

#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"

#include "ui_U_Detalhe_Banco_Cheque.h"

#include <QIntValidator>

namespace {

struct DialogoCheque {
    const char* nome;
    const char* titulo;
    const char* campo;  // LINHA_x and COLUNA_x
};

// Indexed by the number of Posicao, so the rows must keep the order of that enum: Posicao::Nominal
// is 3 and takes the fourth row, which binds LINHA_NOMINAL and COLUNA_NOMINAL. A new position
// needs its row at the same place.
const DialogoCheque kDialogos[] = {
    {"F_Detalhe_Banco_Cheque_Valores", "Detalhes do Valor...", "VALOR"},
    {"F_Detalhe_Banco_Cheque_Extenso", "Detalhes do Extenso 1...", "EXTENSO1"},
    {"F_Detalhe_Banco_Cheque_Extenso2", "Detalhes do Extenso 2...", "EXTENSO2"},
    {"F_Detalhe_Banco_Cheque_Nominal", "Detalhes do Nominal...", "NOMINAL"},
    {"F_Detalhe_Banco_Cheque_Data", "Detalhes da Cidade e Data...", "DATA"},
    {"F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "ANO"},
    {"F_Detalhe_Banco_Cheque_Vencimento", "Detalhes Vencimento", "VENCIMENTO"},
};

}  // namespace

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(Posicao posicao, platform::db::DataSource& DS_Banco, QObject* owner)
    : TF_Single_Form(owner), ui_(std::make_unique<Ui::TF_Detalhe_Banco_Cheque>())
{
    const DialogoCheque& dialogo = kDialogos[int(posicao)];
    SetName(QLatin1String(dialogo.nome));
    SetCaption(QString::fromUtf8(dialogo.titulo));
    auto* corpo = new QWidget(this);
    ui_->setupUi(corpo);
    Layout()->addWidget(corpo);
    edtLinha = ui_->edtLinha;
    edtColuna = ui_->edtColuna;
    for (platform::ui::DBEdit* edit : {edtLinha, edtColuna}) {
        // The edit is the validator's parent and deletes it.
        edit->setValidator(new QIntValidator(0, 9999, edit));
        edit->SetDataSource(&DS_Banco);
    }
    edtLinha->SetDataField(QStringLiteral("LINHA_%1").arg(QLatin1String(dialogo.campo)));
    edtColuna->SetDataField(QStringLiteral("COLUNA_%1").arg(QLatin1String(dialogo.campo)));

    const bool vencimento = posicao == Posicao::Vencimento;
    ui_->lblDescricao->setVisible(vencimento);
    ui_->edtDescricao->setVisible(vencimento);
    // The description is bound for the due date only; for the other positions the edit is hidden
    // and has no link to the row.
    if (vencimento) {
        ui_->edtDescricao->SetDataSource(&DS_Banco);
        ui_->edtDescricao->SetDataField(QStringLiteral("DESCRICAO_VENCIMENTO"));
    }
    const bool ano = posicao == Posicao::Ano;
    ui_->lblCasas->setVisible(ano);
    ui_->cbCasas->setVisible(ano);
    if (ano) {
        // Texts and stored values pair up by position, so both lists must change together: "2 -
        // AA" stands for "2".
        ui_->cbCasas->SetItems({QStringLiteral("4 - AAAA"), QStringLiteral("2 - AA")});
        ui_->cbCasas->SetValues({QStringLiteral("4"), QStringLiteral("2")});
        ui_->cbCasas->SetDataSource(&DS_Banco);
        ui_->cbCasas->SetDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
    }
}

TF_Detalhe_Banco_Cheque::~TF_Detalhe_Banco_Cheque() = default;

void TF_Detalhe_Banco_Cheque::FormShow()
{
    TF_Single_Form::FormShow();
    // Comes after the base class has shown the form, so the line edit is the one that ends up with
    // the focus.
    edtLinha->setFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick()
{
    // The focus goes to the window itself: the edit writes what was typed.
    if (QWidget* foco = focusWidget())
        foco->clearFocus();
    setFocus();
    TF_Single_Form::B_SairClick();
}
