/*
 * Lets the user check incoming invoices that have a stored XML and writes those XML files under
 * the company's base folder. AtualizaDados is the way in: it refills the company box, shows the
 * folder of the chosen company and runs the invoice query, while a change of company repeats just
 * the last two steps. The marks live in the CHECK column of Q_Nota_Entrada, which the grid, the
 * three selection buttons, the count and the export share, so reopening that query loses them.
 * Exporting needs at least one mark and one real company with a base folder, then a confirmation.
 */
#include "src/invoice_entry/U_Nota_Entrada_ExportarXml.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DateEdit.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/invoice_entry/ExportacaoXmlNotas.h"
#include "src/invoice_entry/MarcasGrade.h"
#include "src/invoice_entry/SQLNotaEntrada.h"

#include "ui_U_Nota_Entrada_ExportarXml.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace platform::ui;
using namespace korva::nota_entrada;

namespace {

// Field and title of each grid column, in display order. A field named here has to come out of the
// select list of Q_Nota_Entrada. CHECK is the one column the user can edit, and the constructor
// recognises it by this name.
const std::pair<const char*, const char*> kColunas[] = {
    {"CHECK", ""},
    {"CODIGO_EMPRESA", "Emp."},
    {"CODIGO_MODELO_DOCUMENTO", "Mod."},
    {"ESPECIE", "Esp."},
    {"SERIE", "Série"},
    {"NOTA_ENTRADA", "Documento"},
    {"DESC_SITUACAO", "Situação"},
    {"DESC_FORMA_EMISSAO", "Modo"},
    {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
    {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
    {"NOME_CLIENTE_FORNECEDOR", "Razão Social"},
    {"DATA_EMISSAO", "Emissão"},
    {"DATA_ENTRADA", "Entrada"},
    {"VALOR_TOTAL", "Valor Total"},
    {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
    {"CRIACAO", "Criação"},
    {"IMPORTADA_D", "Importada"},
    {"ULTIMO_EVENTO", "MDe"},
};

}  // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_Nota_Entrada_ExportarXml>())
{
    SetName(QStringLiteral("F_Nota_Entrada_ExportarXml"));
    SetCaption(QStringLiteral("Exportar XML"));
    // Has to run before the assignments below, which copy widget pointers out of the form
    // description it builds.
    MontaCorpo(*this, *ui_);
    Combo_Empresa = ui_->Combo_Empresa;
    DataInicialEd = ui_->DataInicialEd;
    DataFinalEd = ui_->DataFinalEd;
    lbCaminho = ui_->lbCaminho;
    grd_NotasEntrada = ui_->grd_NotasEntrada;
    b_SelecionarTodos = ui_->b_SelecionarTodos;
    b_DesmarcarTodos = ui_->b_DesmarcarTodos;
    b_InverterSelecao = ui_->b_InverterSelecao;
    lbAbertas = ui_->lbAbertas;
    lbAdvertencias = ui_->lbAdvertencias;
    lbDivergentes = ui_->lbDivergentes;
    lbCanceladas = ui_->lbCanceladas;
    lbDenegadas = ui_->lbDenegadas;
    lbFechadas = ui_->lbFechadas;

    B_Novo->hide();
    B_Grava->setText(QStringLiteral("&Exportar"));
    B_Grava->setToolTip(QStringLiteral("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));
    korva::DefineTag(B_Grava, 2);
    korva::DefineTag(B_Sair, 1);
    // The palette is changed on a copy and set back, so just the text colour differs and the other
    // roles keep their values. The font below is handled the same way.
    QPalette azul = lbCaminho->palette();
    azul.setColor(QPalette::WindowText, QColor(Qt::blue));
    lbCaminho->setPalette(azul);
    QFont negrito = lbCaminho->font();
    negrito.setBold(true);
    lbCaminho->setFont(negrito);

    for (platform::db::Query* q : {&Q_Empresa, &Q_Nota_Entrada})
        q->SetDatabase(&Data_Base());
    // The extra row with code 0 stands for all companies and has a NULL folder, so choosing it
    // blanks lbCaminho. The LEFT JOIN keeps companies without a parameter row; they are listed
    // too, also with an empty folder, and B_GravaClick turns both cases away.
    Q_Empresa.SQL().SetText(QStringLiteral(R"SQL(SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,
       P.CAMINHO_BASE, E.CGC
  FROM KORVA_FIS.EMPRESA E
  LEFT JOIN KORVA_FIS.PARAMETRO_LIVROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA
 WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1
UNION ALL
SELECT 0, '<Todas>', NULL, NULL
 ORDER BY 2)SQL"));
    // CHECK is a constant in the select list and belongs to no table. With cached updates the Edit
    // and Post calls that change marks stay in the dataset's own cache.
    Q_Nota_Entrada.SetCachedUpdates(true);
    // The inner JOIN on MDE_XMLNFE limits the list to invoices whose access key has a stored XML.
    // Company 0 switches the company condition off, yet EMPRESAS_PERMITIDAS still limits the rows.
    // Code and name come from the supplier when it has a CGC, otherwise from the client. DOWNLOAD
    // is converted to UTF-8 bytes on the server, so the export can write it without a text
    // conversion.
    Q_Nota_Entrada.SQL().SetText(QStringLiteral(R"SQL(SELECT 0 "CHECK", N.*,
       NVL(MN.CODIGO, MC.CODIGO) CODIGO_MODELO_DOCUMENTO, MN.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,
)SQL") + ColunasDescricaoNotaEntrada() + QStringLiteral(R"SQL(
       CASE WHEN F.CGC IS NULL THEN C.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,
       CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,
       F.CGC CGC_FORNECEDOR,
       CASE WHEN N.IMPORTADA = 1 THEN 'Sim' ELSE 'Não' END IMPORTADA_D,
)SQL") + ColunasManifestoNotaEntrada() + QStringLiteral(R"SQL(
       TP.VALOR_TITULO,
       CONVERT_TO(XML.ARQUIVO_XML, 'UTF8') DOWNLOAD, XML.CHAVE
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_FIS.MDE_XMLNFE XML ON XML.CHAVE = N.CHAVE_ACESSO_NFE
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MN ON MN.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN KORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = N.SEQUENCIAL_TITULO_PAGAR
)SQL") + JuncaoUltimoEventoManifesto() + QStringLiteral(R"SQL(
 WHERE (N.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND N.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS EP)
   AND N.ORIGEM IN ('M', 'D', 'R', 'A')
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.DEVOLUCAO_CLIENTE DC
                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL
 ORDER BY N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA)SQL"));

    grd_NotasEntrada->SetDataSource(&DS_Nota_Entrada);
    grd_NotasEntrada->SetOptions(DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : kColunas) {
        GridColumn* coluna = grd_NotasEntrada->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
        if (QLatin1String(campo) == QLatin1String("CHECK")) {
            coluna->SetCheckBox(true);
            // Checked and unchecked are stored as 1 and 0; B_GravaClick exports the rows whose
            // CHECK reads as 1.
            coluna->SetCheckValues({QStringLiteral("1"), QStringLiteral("0")});
        } else {
            coluna->SetReadOnly(true);
        }
    }
    grd_NotasEntrada->OnDrawColumnCell = [this](const GridCell& cell, CellStyle& style) {
        view_NotasEntradaCustomDrawCell(cell, style);
    };
    On(b_SelecionarTodos, &QToolButton::clicked, [this] { marcaTodos(1); });
    On(b_DesmarcarTodos, &QToolButton::clicked, [this] { marcaTodos(0); });
    On(b_InverterSelecao, &QToolButton::clicked, [this] { inverteSelecao(); });
    On(Combo_Empresa, &QComboBox::activated, this, &TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp);
    // The signal comes when an edit is finished, not at each keystroke, so a half-typed date
    // doesn't run the query.
    for (DateEdit* data : {DataInicialEd, DataFinalEd})
        On(data, &QLineEdit::editingFinished, this, &TF_Nota_Entrada_ExportarXml::AtualizaDados);
}

// Defined here because the header just forward-declares the Ui type, and unique_ptr needs the
// complete type to destroy it.
TF_Nota_Entrada_ExportarXml::~TF_Nota_Entrada_ExportarXml() = default;

void TF_Nota_Entrada_ExportarXml::FormShow()
{
    TF_DetailGrid5::FormShow();
    korva::OrganizaToolBar(ToolBar1);
}

// The opener sets the two dates, EmpresaDaLista and FormatosDaLista before the first call, since
// all of them are used on the way through. Q_Empresa stays open afterwards because MostraCaminho
// and B_GravaClick look rows up in it.
void TF_Nota_Entrada_ExportarXml::AtualizaDados()
{
    Q_Empresa.Close();
    Q_Empresa.Open();
    Combo_Empresa->clear();
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        Combo_Empresa->addItem(Q_Empresa.FieldByName("RAZAO_SOCIAL")->AsString(),
                               Q_Empresa.FieldByName("CODIGO_EMPRESA")->AsLargeInt());
    // A company that is not in the box gives -1, and the first entry is chosen instead.
    const int indice = Combo_Empresa->findData(EmpresaDaLista);
    Combo_Empresa->setCurrentIndex(indice >= 0 ? indice : 0);
    // Setting the index from code does not emit activated, so the folder and the invoices have to
    // be refreshed explicitly.
    MostraCaminho();
    AbreNotas();
}

void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp()
{
    MostraCaminho();
    AbreNotas();
}

void TF_Nota_Entrada_ExportarXml::MostraCaminho()
{
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->currentData(), {});
    lbCaminho->setText(Q_Empresa.FieldByName("CAMINHO_BASE")->AsString());
}

// Binds the box and the two dates and runs the query again. CHECK is selected as 0, so every row
// comes back unmarked. Text that does not parse as a date is replaced by the server's current
// date, and an invalid QTime makes QDateTime use midnight.
void TF_Nota_Entrada_ExportarXml::AbreNotas()
{
    const QDate hoje = korva::RetornaDataServidor().date();
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(Combo_Empresa->currentData().toLongLong());
    Q_Nota_Entrada.ParamByName(QStringLiteral("DATA_INICIAL"))
        ->SetAsDateTime(QDateTime(korva::StrToDateDef(DataInicialEd->text(), hoje), QTime()));
    Q_Nota_Entrada.ParamByName(QStringLiteral("DATA_FINAL"))
        ->SetAsDateTime(QDateTime(korva::StrToDateDef(DataFinalEd->text(), hoje), QTime()));
    Q_Nota_Entrada.Open();
    // The callback is optional. Without it VALOR_TOTAL still gets its two decimals; with it the
    // invoice list's formats are used. Either way this follows Open and is repeated at each
    // reopen.
    if (FormatosDaLista)
        FormatosDaLista(Q_Nota_Entrada);
    else
        Q_Nota_Entrada.FieldByName("VALOR_TOTAL")->DisplayFormat = QStringLiteral("###,###,##0.00");
}

// Valor is 1 to mark, 0 to clear and -1 to invert the marks.
void TF_Nota_Entrada_ExportarXml::marcaTodos(int Valor) { MarcaLinhas(Q_Nota_Entrada, QStringLiteral("CHECK"), Valor); }

int TF_Nota_Entrada_ExportarXml::quantidadeSelecionadas() { return ContaMarcadas(Q_Nota_Entrada, QStringLiteral("CHECK")); }

// Colours a row with the text colour of the legend label for its situation, so legend and grid
// cannot differ. For example, SITUACAO "C" takes the colour of lbCanceladas, and a code outside
// the table stays black. The selection colours come last because they must win over the situation.
void TF_Nota_Entrada_ExportarXml::view_NotasEntradaCustomDrawCell(const GridCell& Cell, CellStyle& Style)
{
    Style.Font.setBold(false);
    const std::pair<const char*, QLabel*> cores[] = {{"D", lbDivergentes}, {"A", lbAbertas},   {"F", lbFechadas},
                                                     {"V", lbAdvertencias}, {"C", lbCanceladas}, {"R", lbDenegadas}};
    Style.Foreground = QColor(Qt::black);
    const QString situacao = Cell.FieldText(QStringLiteral("SITUACAO"));
    for (const auto& [codigo, rotulo] : cores)
        if (situacao == QLatin1String(codigo))
            Style.Foreground = rotulo->palette().color(QPalette::WindowText);
    if (Cell.Selected) {
        Style.Foreground = QColor(Qt::white);
        Style.Background = QColor(0x00, 0x00, 0x80);
    }
}

void TF_Nota_Entrada_ExportarXml::B_GravaClick()
{
    if (quantidadeSelecionadas() == 0) {
        MessageBox(QStringLiteral("Não há notas fiscais selecionadas."), QStringLiteral("Informação"),
                   MB_OK | MB_ICONINFORMATION);
        // Abort must not return: the steps below count on at least one mark, and after the next
        // check on a real company.
        platform::Abort();
    }
    // Moves Q_Empresa back to the company in the box before its folder and CGC are read.
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->currentData(), {});
    const QString caminhoBase = Q_Empresa.FieldByName("CAMINHO_BASE")->AsString();
    const QString cgc = Q_Empresa.FieldByName("CGC")->AsString();
    // One folder and one CGC serve all exported rows, so code 0, which mixes companies, is
    // refused. With a real company chosen, AbreNotas has already limited the rows to it.
    if (caminhoBase.isEmpty() || Combo_Empresa->currentData().toLongLong() == 0) {
        MessageBox(QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros "
                                  "Fiscais."),
                   QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
        platform::Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"), mtConfirmation, mbYesNo)
        != mrYes)
        return;

    PercorreLinhas(Q_Nota_Entrada, [&] {
        platform::db::Field* check = Q_Nota_Entrada.FieldByName("CHECK");
        if (check->AsInteger() == 1) {
            // The folder is worked out for each row from its own entry date, so a single export
            // can fill several folders below the same base.
            const QString pasta =
                PastaExportacaoXml(caminhoBase, cgc, Q_Nota_Entrada.FieldByName("DATA_ENTRADA")->AsDateTime().date());
            GravaXmlExportado(ArquivoExportacaoXml(pasta, Q_Nota_Entrada.FieldByName("CHAVE")->AsString()),
                              Q_Nota_Entrada.FieldByName("DOWNLOAD")->AsBytes());
        }
        // Every mark is cleared, exported or not.
        Q_Nota_Entrada.Edit();
        check->SetAsInteger(0);
        Q_Nota_Entrada.Post();
    });
    // Reached when the loop ends without an exception. The message names the base folder, not the
    // folders below it.
    MessageBox(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + caminhoBase + QStringLiteral("\"!"),
               QStringLiteral("Informação"), MB_OK | MB_ICONINFORMATION);
}
