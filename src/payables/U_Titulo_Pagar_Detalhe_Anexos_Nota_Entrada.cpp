/*
 * Lists an incoming invoice's files in a read-only grid and opens the one whose name is clicked.
 * The constructor sets the query text and the columns, Abre binds the invoice key and reads the
 * rows, and AbreArquivo works on the query's current row. Abre comes first, and the window is
 * worth showing when it returns true.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/payables/NotaDoTitulo.h"

#include "ui_U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

using namespace platform::ui;

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QObject* owner)
    : TF_Single_Form(owner), Q_Anexos(&Data_Base()),
      ui_(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    SetCaption(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    MontaCorpo(*this, *ui_);
    Grid = ui_->Grid;
    Q_Anexos.SQL().SetText(korva::titulo_pagar::SQLAnexosNotaEntrada());
    Grid->SetDataSource(&DS_Anexos);
    Grid->SetReadOnly(true);
    // The titles carry accents, hence fromUtf8 below, while the field names are plain ASCII.
    const std::pair<const char*, const char*> colunas[] = {
        {"ORIGEM", "Origem"}, {"DESCRICAO", "Descrição"}, {"NOME_ARQUIVO", "Arquivo"}};
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = Grid->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    // "Arquivo" is a link.
    On(Grid, &QAbstractItemView::clicked, [this](const QModelIndex& indice) {
        // Column 2 is the third entry of colunas, NOME_ARQUIVO; reordering that list means
        // changing this index too.
        if (indice.column() == 2)
            AbreArquivo();
    });
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() = default;

bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const QVariant& sequencialNotaEntrada)
{
    // Closed first, so that a window already open on one invoice reads the rows of the next.
    Q_Anexos.Close();
    Q_Anexos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(sequencialNotaEntrada);
    Q_Anexos.Open();
    if (!Q_Anexos.IsEmpty())
        return true;
    MessageDlg(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), mtWarning, {mbOK});
    return false;
}

QString TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivo()
{
    if (!Q_Anexos.Active() || Q_Anexos.IsEmpty())
        return {};
    const QString tipo = Q_Anexos.FieldByName("TIPO")->AsString();
    // An empty TIPO goes on as a null QChar, because at(0) on an empty string is out of range.
    return korva::titulo_pagar::AbreAnexoDaNota(tipo.isEmpty() ? QChar() : tipo.at(0),
                                                Q_Anexos.FieldByName("ID_ANEXO")->Value(),
                                                [](const QString& caminho) { return korva::Shell().Abre(caminho); });
}
