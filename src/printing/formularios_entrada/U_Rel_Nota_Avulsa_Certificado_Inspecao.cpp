/*
 * Runs the print dialog for one invoice's transit guide or sanitary certificate, and places the
 * closing blocks of several firms' forms from tables of coordinates. Showing the dialog loads the
 * company's defaults into the fields; a click on either button then opens the report query, sizes
 * the page, opens the job and calls the firm routine found by its configured name. That routine
 * reaches the dialog through the global pointer and can call the ImprimeTotais methods once the
 * public totals are filled. These pass a table to ImprimeBloco, which filters the items and asks
 * Texto for each text. The report query must be open by then, since Texto reads it whatever the
 * item.
 */
#include "src/printing/formularios_entrada/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Numeros.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/NumEdit.h"
#include "src/printing/formularios_entrada/RegrasCertificadoGuia.h"

#include "ui_U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>

// Points to the dialog built last. ExecutaRotina gives the firm routines the address of this
// pointer, not the dialog itself, so it has to be set before a routine runs.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
std::function<std::unique_ptr<platform::dotmatrix::TRDprint>()> TF_Rel_Nota_Avulsa_Certificado_Inspecao::CriaImpressora;

using namespace korva::formularios_entrada::certificado;
using platform::dotmatrix::Fonte;
using platform::dotmatrix::TRDprint;

namespace {

// What a closing block prints.
enum Item {
    // Tables store these values as plain ints and Texto turns them back into text. A new item
    // needs a case there: without one Texto returns an empty string and ImprimeBloco prints
    // nothing for it.
    Notas, Serie, Peso, Quantidade, Graus, PontoEmbarque, Remetente, Embarcador, Embarcador35, OrigemSif,
    OrigemDigitadaOuSif, CidadeDocumento, EmpresaDocumento, EmpresaDocumento35, PalavraFirma, SifPlanta, SifCardevo,
    // ConsignatarioDiversos and ConsignatarioInicial are two halves of one value, for forms where
    // "DIVERSOS" and the name start at different columns; Consignatario serves forms with a single
    // position. The transport and destination items are split the same way.
    ConsignatarioDiversos, ConsignatarioInicial, Consignatario, TransporteComDados, TransporteSemDados, Transporte,
    DestinoDiversos, DestinoDoRelatorio, Destino, HoraLacre, NumeroLacre, Vias, Local, Dia, Mes, Ano,
};

// When an item prints, by the company's "print own data" parameter.
namespace Quando {
// Compared with ImprimeDadosCertificado in ImprimeBloco. A company without a parameter row counts
// as SemDados, because that method then returns false.
enum { Sempre, ComDados, SemDados };
}

using IB = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

}  // namespace

// The document is copied into documento_, so the caller's object need not outlive this call.
// MontaCorpo has to run before the pointers are taken from ui_, as a generated Ui class has no
// widgets until its setup is done.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(
    QObject* owner, const korva::edoc::DocumentoCertificado& Documento)
    : TF_Print_Form(owner), Q_Relatorio(&korva::BancoCompartilhado()),
      Q_Verifica_Imprime_Dados(&korva::BancoCompartilhado()), Q_Parametro_Impressao(&korva::BancoCompartilhado()),
      documento_(Documento), ui_(std::make_unique<Ui::TF_Rel_Nota_Avulsa_Certificado_Inspecao>())
{
    SetName(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    SetCaption(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
    MontaCorpo(*this, *ui_);
    rgTipoDocumento = ui_->rgTipoDocumento;
    rbGuiaTransito = ui_->rbGuiaTransito;
    rbCertificadoSanitario = ui_->rbCertificadoSanitario;
    edSerie = ui_->edSerie;
    edGrau1 = ui_->edGrau1;
    edGrau2 = ui_->edGrau2;
    edVias = ui_->edVias;
    VarezuDateTimeEdit3 = ui_->VarezuDateTimeEdit3;
    edNumeroLacre = ui_->edNumeroLacre;
    edtEstabelecimentoOrigem = ui_->edtEstabelecimentoOrigem;
    edMeioTransporte = ui_->edMeioTransporte;
    edPlaca = ui_->edPlaca;
    Memo1 = ui_->Memo1;
    LblSIF = ui_->LblSIF;
    EdtSif = ui_->EdtSif;

    edVias->SetDecimals(0);
    edVias->SetShowSeparator(true);
    // A starting value until FormShow replaces it with the company's own number of copies.
    edVias->SetValue(3);
    VarezuDateTimeEdit3->setTime(QTime(0, 0));
    // textEdited fires on the user's typing and not on setText, so the handler can rewrite the
    // text without calling itself again.
    for (QLineEdit* maiusculas : {edtEstabelecimentoOrigem, edMeioTransporte, edPlaca})
        QObject::connect(maiusculas, &QLineEdit::textEdited, maiusculas, [maiusculas](const QString& texto) {
            // setText moves the cursor to the end, which would break typing in the middle of a
            // word. Typing "b" between the letters of "AC" leaves the cursor at 2; the rewrite to
            // "ABC" would put it at 3, so 2 is restored.
            const int cursor = maiusculas->cursorPosition();
            maiusculas->setText(texto.toUpper());
            maiusculas->setCursorPosition(cursor);
        });

    // The text of both parameter queries is set once here; FormShow just binds the company and
    // opens them.
    Q_Verifica_Imprime_Dados.SQL().SetText(QStringLiteral(
        "SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA\n  FROM KORVA_VEN.PARAMETROS\n WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    // The COALESCE defaults cover null columns in an existing row: series 1, 0 degrees, 3 copies.
    // They give nothing when the company has no row at all, a case FormShow tests for itself.
    Q_Parametro_Impressao.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG 6005*/ COALESCE(SERIE_CERTIFICADO, '1') SERIE,
       COALESCE(GRAUS_CERTIFICADO, 0) GRAUS, COALESCE(VIAS_CERTIFICADO, 3) VIAS, INFORMAR_NUMERO_SIF
  FROM KORVA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"));
    textoRelatorio_ = SqlRelatorio(false);

    // An empty CriaImpressora means the ordinary printer component. Whichever is made, the dialog
    // owns it, and it must exist before AplicaConfiguracoesIniciais dereferences it.
    rdprint_ = CriaImpressora ? CriaImpressora() : std::make_unique<TRDprint>();
    AplicaConfiguracoesIniciais();
    F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
}

TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao()
{
    // Cleared only while it still points here: if another dialog was built in the meantime, the
    // pointer belongs to that one and must survive this destructor.
    if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this)
        F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

// Page and printer settings the component starts with. B_VisualizaClick later overrides the page
// size, pitch and font as the chosen document requires, and sets the preview flag on each click.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::AplicaConfiguracoesIniciais()
{
    TRDprint& p = *rdprint_;
    p.SetTamanhoQteLinhas(44);
    p.SetTamanhoQteColunas(142);
    p.SetTamanhoQteLPP(platform::dotmatrix::QteLPP::Seis);
    p.SetFonteTamanhoPadrao(platform::dotmatrix::FonteTamanho::S17cpp);
    p.SetAcentuacao(platform::dotmatrix::TipoAcentuacao::SemAcento);
    p.SetUsaGerenciadorImpr(true);
    p.SetNumerodeCopias(1);
    p.OpcoesPreview().Preview = false;
    p.SetTituloSetup(QStringLiteral("Configuração da Impressora"));
}

// Neither button checked is a valid state, returned as -1; B_VisualizaClick asks for a choice and
// stops there, before touching the query or the printer.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::TipoDocumento() const
{
    if (rbGuiaTransito->isChecked())
        return 0;
    if (rbCertificadoSanitario->isChecked())
        return 1;
    return -1;
}

// Just 0 selects the guide. Any other value checks the certificate, so passing -1 does not bring
// back the state with no choice.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::SetTipoDocumento(int tipo)
{
    (tipo == 0 ? rbGuiaTransito : rbCertificadoSanitario)->setChecked(true);
}

// Loads the company's print parameters each time the dialog is shown, overwriting series, first
// degree, copies and SIF. Q_Verifica_Imprime_Dados is left open on purpose of later reads:
// ImprimeDadosCertificado takes its answer from it while printing.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow()
{
    TF_Print_Form::FormShow();
    Q_Verifica_Imprime_Dados.Close();
    Q_Verifica_Imprime_Dados.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(documento_.codigoEmpresa);
    Q_Verifica_Imprime_Dados.Open();

    Q_Parametro_Impressao.Close();
    Q_Parametro_Impressao.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(documento_.codigoEmpresa);
    Q_Parametro_Impressao.Open();
    // Without a parameter row there is no record to read, so the three fields are blanked instead.
    const bool temParametros = !Q_Parametro_Impressao.IsEmpty();
    edSerie->setText(temParametros ? Q_Parametro_Impressao.FieldByName("SERIE")->AsString() : QString());
    edGrau1->setText(temParametros ? Q_Parametro_Impressao.FieldByName("GRAUS")->AsString() : QString());
    edVias->setText(temParametros ? Q_Parametro_Impressao.FieldByName("VIAS")->AsString() : QString());
    const bool informaSif = temParametros && Q_Parametro_Impressao.FieldByName("INFORMAR_NUMERO_SIF")->AsInteger() == 1;
    // Emptied even when the field is about to be hidden, because Texto appends its content to the
    // origin text without looking at visibility. A number left from an earlier showing would
    // otherwise be printed.
    EdtSif->clear();
    EdtSif->setVisible(informaSif);
    LblSIF->setVisible(informaSif);
    if (informaSif) {
        // The SIF of the session's company, whichever company the document is of.
        platform::db::Query sif(&korva::BancoCompartilhado());
        sif.SQL().Add(QStringLiteral(" SELECT SIF "));
        sif.SQL().Add(QStringLiteral("   FROM KORVA_FIS.EMPRESA "));
        sif.SQL().Add(QStringLiteral("  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "));
        sif.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(korva::RetornaEmpresa());
        sif.Open();
        if (!sif.IsEmpty() && !sif.FieldByName("SIF")->IsNull())
            EdtSif->setText(sif.FieldByName("SIF")->AsString());
    }
    // Its values now live in the edit fields, so nothing reads this query after this point.
    Q_Parametro_Impressao.Close();
}

// Handles both preview and direct printing. The order matters: the type and the data are checked
// first, the page is sized next, and the job is opened last, so a missing choice or an empty
// report ends the click with no job open.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QToolButton* Sender)
{
    const int tipo = TipoDocumento();
    if (tipo < 0) {
        platform::ui::MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"),
                                 platform::ui::mtInformation, platform::ui::mbOK);
        return;
    }
    const QString guia = korva::RetornaConfig(QStringLiteral("imprime_guia_transito")).toString().trimmed();
    const QString certificado = korva::RetornaConfig(QStringLiteral("imprime_certificado_inspecao")).toString().trimmed();
    if (GuiaUsaConsultaQuimel(guia))
        textoRelatorio_ = SqlRelatorio(true);

    // Closed before the text is replaced, since an earlier click may have left it open with
    // another text or invoice.
    Q_Relatorio.Close();
    Q_Relatorio.SQL().SetText(textoRelatorio_);
    Q_Relatorio.ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsInteger(documento_.sequencialNota);
    Q_Relatorio.Open();
    if (Q_Relatorio.IsEmpty()) {
        platform::ui::MessageDlg(MensagemSemProdutos(), platform::ui::mtError, platform::ui::mbOK);
        platform::Abort();
    }
    TRDprint& p = RDprint1();
    // Set on each click because both buttons share the same printer component; the value from the
    // previous click would otherwise still apply.
    p.OpcoesPreview().Preview = Sender == B_Visualiza;

    Geometria geometria;
    if (tipo == 0) {
        // Base page of the guide, set before the firm's geometry so that the geometry can override
        // it.
        p.SetTamanhoQteLinhas(44);
        p.SetTamanhoQteColunas(136);
        // Only guides whose layout depends on the product pay for this extra query. The result
        // stays in the public layout_comestivel, where firm routines can read it as well as
        // GeometriaGuia.
        if (GuiaVerificaComestivel(guia))
            layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        geometria = GeometriaGuia(guia, layout_comestivel);
    } else {
        geometria = GeometriaCertificado(certificado);
    }
    // Each geometry value is optional, and an unset one keeps what the printer already has. A
    // guide whose geometry gives 60 lines and no columns prints on 60 lines by the 136 columns set
    // above.
    if (geometria.linhas)
        p.SetTamanhoQteLinhas(*geometria.linhas);
    if (geometria.colunas)
        p.SetTamanhoQteColunas(*geometria.colunas);
    if (geometria.lpp)
        p.SetTamanhoQteLPP(*geometria.lpp);
    if (geometria.fonte)
        p.SetFonteTamanhoPadrao(*geometria.fonte);

    p.Abrir();
    try {
        ExecutaRotina(tipo == 0 ? guia : certificado);
    } catch (...) {
        // A routine that fails leaves no half-filled job behind.
        if (p.Aberto())
            p.Descarta();
        // Rethrown after the clean-up so that the caller still learns of the failure. Aberto is
        // tested first because the routine may have ended the job itself before throwing.
        throw;
    }
    p.Fechar();
}

// Looks the routine up by document type and configured name. An empty name skips the lookup and
// gives the same message as a name that is not found.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaRotina(const QString& nome)
{
    namespace cert = korva::formularios_entrada::certificado;
    // The type needs the cert prefix: inside this class a bare Documento means the member function
    // of that name.
    const cert::Documento documento =
        TipoDocumento() == 0 ? cert::Documento::GuiaTransito : cert::Documento::CertificadoSanitario;
    const RotinaFirma rotina = nome.isEmpty() ? nullptr : RotinaFirmaExportada(documento, nome);
    if (!rotina) {
        platform::ui::MessageDlg(MensagemRotinaNaoEncontrada(documento), platform::ui::mtError, platform::ui::mbOK);
        return;
    }
    rotina(&F_Rel_Nota_Avulsa_Certificado_Inspecao);
}

// --- helpers of the firm routines ------------------------------------------------------

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos()
{
    // The final values are refreshed on every call, from the report's current row, even after the
    // verdict has been taken. The caller must have filled Consignatario_Ini and Destino_Ini
    // beforehand.
    Consignatario_Fim = Q_Relatorio.FieldByName("CONSIGNATARIO")->AsString();
    Destino_Fim = Q_Relatorio.FieldByName("DESTINO")->AsString();
    if (ChecouDiversos)
        return;
    // Both must differ for "DIVERSOS": consignee A then B with the same destination leaves it
    // false. The first call decides, and later calls return above until ChecouDiversos is set back
    // to false.
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
    ChecouDiversos = true;
}

// Replaces each line-break character by one space, so the length is unchanged: a CR and LF pair
// between two words becomes two spaces.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line)
{
    QString texto = Line;
    for (QChar& c : texto)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return texto;
}

// Reads COMESTIVEL from the first row for this invoice. No rows means there are no products to
// classify: the user is told and the operation is aborted instead of returning a default layout.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel()
{
    platform::db::Query consulta(&korva::BancoCompartilhado());
    consulta.SQL().SetText(SqlComestivel());
    consulta.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsInteger(documento_.sequencialNota);
    consulta.Open();
    if (consulta.IsEmpty()) {
        platform::ui::MessageDlg(MensagemSemProdutos(), platform::ui::mtError, platform::ui::mbOK);
        platform::Abort();
    }
    return static_cast<int>(consulta.FieldByName("COMESTIVEL")->AsInteger());
}

// True just for a parameter equal to 1. The Active test covers calls made before FormShow has
// opened the query, which answer false instead of reading a closed one.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeDadosCertificado() const
{
    return Q_Verifica_Imprime_Dados.Active() && !Q_Verifica_Imprime_Dados.IsEmpty()
           && Q_Verifica_Imprime_Dados.FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
}

// Picks the column set in ImprimeBloco. Blanks around the configured value are ignored, but the
// comparison is case-sensitive.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::MetodoC() const
{
    return korva::RetornaConfig(QStringLiteral("calculo_faturamento")).toString().trimmed() == u"METODO_C";
}

// Gives the text of one item, or an empty string when the item should not print. That is how
// paired items exclude each other: with ImprimeDiversos true, DestinoDiversos gives "DIVERSOS" and
// DestinoDoRelatorio gives nothing, so a table can list both.
QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::Texto(int item, const QDate& data, bool anoCurto) const
{
    auto relatorio = [this](const char* campo) { return Q_Relatorio.FieldByName(campo)->AsString(); };
    // Built before the switch for every item, so ESTABELECIMENTO_ORIGEM must be a field of the
    // report query even for blocks that never print the origin.
    const QString origemSif = relatorio("ESTABELECIMENTO_ORIGEM") + QStringLiteral("- S.I.F ") + EdtSif->text();
    const QString transporte = ImprimeDadosCertificado() ? QStringLiteral("Rodoviário - ") + edMeioTransporte->text()
                                                         : edMeioTransporte->text();
    switch (static_cast<Item>(item)) {
    case Notas: return relatorio("NOTAS");
    case Serie: return edSerie->text();
    // The totals come from the public fields and are not summed here, so they must be complete
    // before the closing block is printed.
    case Peso: return korva::EspacosEsquerda(korva::FormatFloat(QStringLiteral(",0.000"), Total_Peso), 15);
    case Quantidade: return korva::EspacosEsquerda(korva::FormatFloat(QStringLiteral(",0.00"), Total_Quantidade), 10);
    // The separating space is always there, so this text is never empty and the item prints even
    // with both fields blank.
    case Graus: return edGrau1->text() + u' ' + edGrau2->text();
    case PontoEmbarque: return relatorio("PONTO_EMBARQUE");
    case Remetente: return relatorio("REMETENTE");
    case Embarcador: return relatorio("EMBARCADOR");
    // Cut to 35 characters for forms with a narrower field.
    case Embarcador35: return relatorio("EMBARCADOR").left(35);
    case OrigemSif: return origemSif;
    case OrigemDigitadaOuSif:
        return edtEstabelecimentoOrigem->text().isEmpty() ? origemSif : edtEstabelecimentoOrigem->text();
    case CidadeDocumento: return documento_.cidade;
    case EmpresaDocumento: return documento_.nomeEmpresa;
    case EmpresaDocumento35: return documento_.nomeEmpresa.left(35);
    case PalavraFirma: return QStringLiteral("QUIMEL");
    case SifPlanta: return QStringLiteral("S.I.F. ") + relatorio("SIF");
    case SifCardevo: return QStringLiteral("CARDEVO - S.I.F.: ") + relatorio("SIF");
    case ConsignatarioDiversos: return ImprimeDiversos ? QStringLiteral("DIVERSOS") : QString();
    case ConsignatarioInicial: return ImprimeDiversos ? QString() : Consignatario_Ini;
    case Consignatario: return ImprimeDiversos ? QStringLiteral("DIVERSOS") : Consignatario_Ini;
    case TransporteComDados: return ImprimeDadosCertificado() ? transporte : QString();
    case TransporteSemDados: return ImprimeDadosCertificado() ? QString() : transporte;
    case Transporte: return transporte;
    case DestinoDiversos: return ImprimeDiversos ? QStringLiteral("DIVERSOS") : QString();
    case DestinoDoRelatorio: return ImprimeDiversos ? QString() : relatorio("DESTINO");
    case Destino: return ImprimeDiversos ? QStringLiteral("DIVERSOS") : relatorio("DESTINO");
    // The date just completes the QDateTime; the format shows the time alone. An untouched field
    // is midnight and still prints, as 00:00:00.
    case HoraLacre: return korva::FormatDateTime(QStringLiteral("hh:nn:ss"), QDateTime(data, VarezuDateTimeEdit3->time()));
    case NumeroLacre: return edNumeroLacre->text();
    // Two digits at least: 3 copies print as 03.
    case Vias: return korva::FormatFloat(QStringLiteral("00"), edVias->Value());
    case Local: return korva::EspacosEsquerda(relatorio("CIDADE"), 24) + u',';
    case Dia: return korva::FormatDateTime(QStringLiteral("dd"), data);
    case Mes: return korva::RetornaNomeMes(data.month());
    // For a date in 2031 the short form gives 31 and the long one 2031.
    case Ano: return korva::FormatDateTime(anoCurto ? QStringLiteral("yy") : QStringLiteral("yyyy"), data);
    }
    return {};
}

// Prints the items of one table on the open job. Billing method and data parameter are read once
// before the loop, so the whole block uses one column set and one answer.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeBloco(const ItemBloco* itens, int quantidade, const QDate& data)
{
    const bool metodoC = MetodoC();
    const bool dados = ImprimeDadosCertificado();
    for (int i = 0; i < quantidade; ++i) {
        const ItemBloco& b = itens[i];
        if ((b.quando == Quando::ComDados && !dados) || (b.quando == Quando::SemDados && dados))
            continue;
        // Each item carries two positions and the billing method picks one. PontoEmbarque in
        // kCertificado has row 26, column 31 for "METODO_C" and 0, 0 for the other, so it is left
        // out under any other method.
        const int linha = metodoC ? b.linhaM : b.linhaOutro;
        const int coluna = metodoC ? b.colunaM : b.colunaOutro;
        if (linha <= 0)
            continue;
        // The short year applies just to the "METODO_C" columns, even when the item has anoCurtoM
        // set.
        const QString texto = Texto(b.item, data, metodoC && b.anoCurtoM);
        if (texto.isEmpty())
            continue;
        // Place and date go out in the normal font and everything else in comp17, so moving an
        // item between the two groups also changes the width of its text.
        const bool dataLocal = b.item == Local || b.item == Dia || b.item == Mes || b.item == Ano;
        RDprint1().ImpF(linha, Col + coluna, texto, dataLocal ? Fonte::normal : Fonte::comp17);
    }
}

namespace {

namespace Q = Quando;

// The sanitary certificate with the firm word.
const IB::ItemBloco kCertificado[] = {
    {Notas, Q::Sempre, 23, 24, 23, 32},           {Serie, Q::Sempre, 23, 44, 23, 60},
    {Peso, Q::Sempre, 23, 66, 23, 76},            {Quantidade, Q::Sempre, 23, 87, 23, 97},
    {Graus, Q::Sempre, 23, 103, 23, 113},         {PontoEmbarque, Q::Sempre, 26, 31, 0, 0},
    {Remetente, Q::Sempre, 26, 95, 0, 0},         {Embarcador, Q::Sempre, 28, 97, 0, 0},
    {CidadeDocumento, Q::ComDados, 26, 37, 26, 37}, {EmpresaDocumento, Q::ComDados, 26, 103, 26, 103},
    {PalavraFirma, Q::Sempre, 27, 25, 27, 33},    {ConsignatarioDiversos, Q::Sempre, 27, 89, 27, 103},
    {ConsignatarioInicial, Q::Sempre, 27, 99, 26, 95}, {SifPlanta, Q::ComDados, 28, 47, 28, 47},
    {EmpresaDocumento, Q::ComDados, 28, 103, 28, 103}, {TransporteComDados, Q::Sempre, 29, 39, 29, 39},
    {TransporteSemDados, Q::Sempre, 29, 28, 29, 35}, {DestinoDiversos, Q::Sempre, 29, 96, 29, 96},
    {DestinoDoRelatorio, Q::Sempre, 29, 92, 29, 96}, {HoraLacre, Q::Sempre, 30, 38, 30, 47},
    {NumeroLacre, Q::Sempre, 30, 89, 30, 100},    {Vias, Q::Sempre, 31, 79, 31, 87},
    {Dia, Q::Sempre, 34, 87, 34, 94},             {Mes, Q::Sempre, 34, 97, 34, 106},
    {Ano, Q::Sempre, 34, 122, 34, 135},
};

// Port, sender, shipper, origin and place have 0, 0 in the second set and print just under
// "METODO_C". DestinoDiversos and DestinoDoRelatorio share row 27, column 92 there without
// overprinting, because Texto leaves one of them empty. The two transport items depend on the data
// parameter in the same way, although both are marked Sempre.
const IB::ItemBloco kGuiaQuimel[] = {
    {Notas, Q::Sempre, 23, 25, 23, 32},           {Serie, Q::Sempre, 23, 55, 23, 60},
    {Peso, Q::Sempre, 23, 71, 23, 76},            {Quantidade, Q::Sempre, 23, 92, 23, 97},
    {Graus, Q::Sempre, 23, 107, 23, 113},         {PontoEmbarque, Q::Sempre, 24, 31, 0, 0},
    {Remetente, Q::Sempre, 24, 95, 0, 0},         {Embarcador, Q::Sempre, 26, 97, 0, 0},
    {OrigemSif, Q::Sempre, 26, 41, 0, 0},         {CidadeDocumento, Q::ComDados, 26, 37, 26, 37},
    {EmpresaDocumento, Q::ComDados, 26, 103, 26, 103}, {PalavraFirma, Q::Sempre, 25, 28, 27, 33},
    {Consignatario, Q::Sempre, 25, 98, 27, 103},  {SifPlanta, Q::ComDados, 28, 47, 28, 47},
    {EmpresaDocumento, Q::ComDados, 28, 103, 28, 103}, {TransporteComDados, Q::Sempre, 29, 39, 29, 39},
    {TransporteSemDados, Q::Sempre, 27, 30, 28, 35}, {DestinoDiversos, Q::Sempre, 27, 92, 27, 92},
    {DestinoDoRelatorio, Q::Sempre, 27, 92, 29, 96}, {HoraLacre, Q::Sempre, 28, 40, 30, 47},
    {NumeroLacre, Q::Sempre, 28, 96, 30, 100},    {Vias, Q::Sempre, 29, 80, 31, 87},
    {Local, Q::Sempre, 32, 25, 0, 0},             {Dia, Q::Sempre, 32, 77, 34, 94},
    {Mes, Q::Sempre, 32, 95, 34, 106},            {Ano, Q::Sempre, 32, 126, 34, 135},
};

// The series and the weight of the other column set would fall on the
// invoice numbers and under the quantity: they take the places of "METODO_C".
const IB::ItemBloco kGuiaVelmorta[] = {
    {Notas, Q::Sempre, 24, 25, 24, 25},           {Serie, Q::Sempre, 24, 55, 24, 55},
    {Peso, Q::Sempre, 24, 71, 24, 71},            {Quantidade, Q::Sempre, 24, 92, 24, 92},
    {Graus, Q::Sempre, 24, 107, 24, 107},         {PontoEmbarque, Q::Sempre, 26, 26, 0, 0},
    {Remetente, Q::Sempre, 26, 87, 0, 0},         {Embarcador35, Q::Sempre, 28, 87, 0, 0},
    {OrigemSif, Q::Sempre, 28, 27, 0, 0},         {CidadeDocumento, Q::ComDados, 28, 37, 28, 37},
    {PalavraFirma, Q::Sempre, 27, 26, 27, 26},    {ConsignatarioDiversos, Q::Sempre, 27, 90, 27, 90},
    {ConsignatarioInicial, Q::Sempre, 27, 87, 27, 87}, {EmpresaDocumento35, Q::ComDados, 28, 103, 28, 103},
    {Transporte, Q::Sempre, 29, 26, 29, 26},      {Destino, Q::Sempre, 29, 87, 29, 87},
    {HoraLacre, Q::Sempre, 30, 30, 30, 50},       {NumeroLacre, Q::Sempre, 30, 87, 30, 87},
    {Vias, Q::Sempre, 31, 56, 31, 60},            {Local, Q::Sempre, 34, 23, 0, 0},
    {Dia, Q::Sempre, 34, 70, 34, 75},             {Mes, Q::Sempre, 34, 93, 34, 95},
    {Ano, Q::Sempre, 34, 117, 34, 120, true},
};

// One column set. The document company would fall on the plant SIF: it
// takes the row above.
const IB::ItemBloco kPradonel[] = {
    {Notas, Q::Sempre, 38, 25, 38, 25},           {Serie, Q::Sempre, 38, 83, 38, 83},
    {Graus, Q::Sempre, 38, 135, 38, 135},         {PontoEmbarque, Q::Sempre, 41, 34, 41, 34},
    {Remetente, Q::Sempre, 41, 101, 41, 101},     {Consignatario, Q::Sempre, 42, 103, 42, 103},
    {SifPlanta, Q::ComDados, 43, 41, 43, 41},     {EmpresaDocumento, Q::ComDados, 42, 41, 42, 41},
    {OrigemSif, Q::SemDados, 43, 41, 43, 41},     {Embarcador, Q::Sempre, 43, 100, 43, 100},
    {Transporte, Q::Sempre, 44, 33, 44, 33},      {Destino, Q::Sempre, 44, 98, 44, 98},
    {HoraLacre, Q::Sempre, 45, 48, 45, 48},       {NumeroLacre, Q::Sempre, 46, 30, 46, 30},
    {Vias, Q::Sempre, 47, 99, 47, 99},            {Local, Q::Sempre, 51, 68, 51, 68},
    {Dia, Q::Sempre, 51, 114, 51, 114},           {Mes, Q::Sempre, 51, 125, 51, 125},
    {Ano, Q::Sempre, 51, 151, 51, 151},
};

// Both column sets hold the same positions, so the billing method changes nothing on this form.
// Moving an item means changing both pairs.
const IB::ItemBloco kGuiaCardevo[] = {
    {Notas, Q::Sempre, 24, 25, 24, 25},           {Serie, Q::Sempre, 24, 55, 24, 55},
    {Peso, Q::Sempre, 24, 71, 24, 71},            {Quantidade, Q::Sempre, 24, 89, 24, 89},
    {Graus, Q::Sempre, 24, 107, 24, 107},         {PontoEmbarque, Q::Sempre, 27, 28, 27, 28},
    {Remetente, Q::Sempre, 27, 88, 27, 88},       {Embarcador, Q::Sempre, 29, 90, 29, 90},
    {OrigemDigitadaOuSif, Q::Sempre, 29, 36, 29, 36}, {CidadeDocumento, Q::ComDados, 29, 37, 29, 37},
    {EmpresaDocumento, Q::ComDados, 29, 103, 29, 103}, {SifCardevo, Q::Sempre, 28, 26, 28, 26},
    {Consignatario, Q::Sempre, 28, 90, 28, 90},   {SifPlanta, Q::ComDados, 29, 47, 29, 47},
    {EmpresaDocumento, Q::ComDados, 29, 103, 29, 103}, {TransporteComDados, Q::Sempre, 30, 39, 30, 39},
    {TransporteSemDados, Q::Sempre, 30, 27, 30, 27}, {Destino, Q::Sempre, 30, 87, 30, 87},
    {HoraLacre, Q::Sempre, 31, 38, 31, 38},       {NumeroLacre, Q::Sempre, 31, 89, 31, 89},
    {Vias, Q::Sempre, 32, 78, 32, 78},            {Local, Q::Sempre, 35, 28, 35, 28},
    {Dia, Q::Sempre, 35, 73, 35, 73},             {Mes, Q::Sempre, 35, 96, 35, 96},
    {Ano, Q::Sempre, 35, 121, 35, 121},
};

// Takes the item count from the array's type at compile time, as ImprimeBloco receives a bare
// pointer. Adding a row to a table therefore needs no other change.
template <size_t N>
constexpr int Total(const IB::ItemBloco (&)[N])
{
    return static_cast<int>(N);
}

}  // namespace

// Like the other closing blocks, it expects the firm routine to have filled the totals and the
// consignee fields and to have settled ImprimeDiversos; it computes none of them.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario()
{
    ImprimeBloco(kCertificado, Total(kCertificado), platform::Clock::Today());
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoQuimel()
{
    ImprimeBloco(kGuiaQuimel, Total(kGuiaQuimel), platform::Clock::Today());
}

// The one table with a short year: under "METODO_C" a date in 2031 prints 31 at column 117, and
// otherwise 2031 at column 120.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoQuimelVelmorta()
{
    ImprimeBloco(kGuiaVelmorta, Total(kGuiaVelmorta), platform::Clock::Today());
}

// Shares kPradonel with the guide below, so a change to that table moves both documents. The table
// has no weight or quantity item; Total_Peso and Total_Quantidade do not appear in this block.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioPradonel()
{
    ImprimeBloco(kPradonel, Total(kPradonel), platform::Clock::Today());
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoPradonel()
{
    ImprimeBloco(kPradonel, Total(kPradonel), platform::Clock::Today());
}

// The date passed here supplies day, month and year alike, while the seal's hour still comes from
// the dialog's time field.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoCardevo()
{
    // The issue date, not today's (a field the report query has only in its usual form).
    ImprimeBloco(kGuiaCardevo, Total(kGuiaCardevo), Q_Relatorio.FieldByName("DATA_EMISSAO")->AsDateTime().date());
}
