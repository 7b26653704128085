/*
 * Previews or prints the travel documents of a set of CT-es. Showing the form reads the document
 * list and enables a box for each kind found in it; both buttons then run Acao, which differs only
 * in whether documents are shown or printed. Contracts and declarations are produced here from
 * models, as a report or a text document, while the other two kinds go to the registered
 * FormularioEDoc. The steps share Lista, the temporary folder and the query set, which is created
 * for one model and discarded before the next.
 */
#include "src/printing/U_eDocImpressaoDocumentos.h"

#include "platform/ui/DialogService.h"
#include "src/edocs/api/FormularioEDoc.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/documents/ConversorDocumento.h"
#include "src/printing/documents/FilaImpressao.h"
#include "src/printing/documents/ImpressaoModeloRelatorio.h"
#include "src/printing/documents/SQLDocumentosViagem.h"

#include "ui_U_eDocImpressaoDocumentos.h"

#include <QCheckBox>
#include <QToolButton>
#include <QDir>
#include <QThread>

using namespace korva::impressao;
using namespace korva::impressao::viagem;
using platform::ui::MessageBox;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");
const int kChaveCtes = 16;
// Acao refills the IN clause under this key with a single CT-e before it reads each model.
const int kChaveCteDoDocumento = 17;

void Advertencia(const QString& texto, unsigned icone = platform::ui::MB_ICONWARNING)
{
    MessageBox(texto, kAdvertencia, platform::ui::MB_OK | icone);
}

}  // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(QObject* owner)
    : TF_Print_Form5(owner), ui_(std::make_unique<Ui::TF_eDocImpressaoDocumentos>())
{
    SetName(QStringLiteral("F_eDocImpressaoDocumentos"));
    SetCaption(QStringLiteral("Impressão de Documentos"));
    // The widgets in ui_ exist only once the body is built, so the box pointers below are copied
    // after this call.
    MontaCorpo(*this, *ui_);
    chkContrato = ui_->chkContrato;
    chkDeclaracao = ui_->chkDeclaracao;
    chkCartaFrete = ui_->chkCartaFrete;
    chkAbastecimento = ui_->chkAbastecimento;
    ProgramaConversor = ConversorDocumento::ProgramaConfigurado();
    filaCups_ = std::make_unique<FilaImpressaoCups>();
    // Fila only points at the queue that filaCups_ owns; printing goes through this pointer.
    Fila = filaCups_.get();
    // The wait handed to the print queue check. It puts the calling thread to sleep for that many
    // milliseconds.
    Pausa = [](int ms) { QThread::msleep(ulong(ms)); };
    AbreArquivo = [](const QString& caminho) { return korva::MostraArquivo(caminho); };
    resize(330, 175);
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

void TF_eDocImpressaoDocumentos::FormShow()
{
    TF_Print_Form5::FormShow();
    // LeDocumentos disables the boxes before it queries, so when reading fails they stay disabled
    // and Acao stops at its first test.
    try {
        LeDocumentos();
    } catch (const std::exception& e) {
        Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
    }
}

void TF_eDocImpressaoDocumentos::LeDocumentos()
{
    // The list and the boxes are reset before the query, so showing the form again keeps nothing
    // from the previous time.
    Lista.clear();
    for (QCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->setEnabled(false);
        c->setChecked(false);
    }
    const auto q = korva::sql::Abre(sqlviagem::DocumentosDosCtes());
    for (q->First(); !q->Eof(); q->Next()) {
        DocumentoViagem d;
        d.idModelo = q->FieldByName("ID_MODELO_DOCUMENTO")->AsFloat();
        d.tipo = q->FieldByName("TIPO")->AsString();
        d.nomeArquivo = q->FieldByName("NOME_ARQUIVO")->AsString();
        d.tipoDocumento = q->FieldByName("TIPO_DOCUMENTO")->AsString();
        d.idCte = q->FieldByName("ID_CTE")->AsFloat();
        d.situacao = q->FieldByName("SITUACAO")->AsString();
        d.formaEmissao = int(q->FieldByName("FORMA_EMISSAO")->AsInteger());
        d.numeroDocumento = q->FieldByName("NUMERO_DOCUMENTO")->AsString();
        Lista << d;
    }
    // A kind found in the list starts enabled and ticked, so pressing a button straight away
    // produces all the kinds that are present.
    const TiposMarcados presentes = TiposPresentes(Lista);
    const std::pair<QCheckBox*, bool> caixas[] = {{chkContrato, presentes.contrato},
                                                   {chkDeclaracao, presentes.declaracao},
                                                   {chkCartaFrete, presentes.cartaFrete},
                                                   {chkAbastecimento, presentes.abastecimento}};
    for (const auto& [caixa, presente] : caixas) {
        caixa->setEnabled(presente);
        caixa->setChecked(presente);
    }
}

TiposMarcados TF_eDocImpressaoDocumentos::Marcados() const
{
    // A disabled box chooses nothing, whatever its mark.
    const auto marcada = [](const QCheckBox* c) { return c->isEnabled() && c->isChecked(); };
    return {marcada(chkContrato), marcada(chkDeclaracao), marcada(chkCartaFrete), marcada(chkAbastecimento)};
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick() { Acao(B_Visualiza); }

void TF_eDocImpressaoDocumentos::B_ImprimeClick() { Acao(B_Imprime); }

// Sender is compared with B_Visualiza alone; another sender means printing. Both refusals come
// before Documentos is cleared, so a refused press leaves the earlier list as it was.
void TF_eDocImpressaoDocumentos::Acao(QObject* Sender)
{
    const TiposMarcados marcados = Marcados();
    if (!marcados.Algum()) {
        Advertencia(QStringLiteral("É Necessário Informar um Tipo de Documento!"));
        return;
    }
    // The whole Lista is passed, not just the ticked kinds, and a warning stops the press before a
    // document is produced.
    if (const auto aviso = CteNaoAutorizado(Lista)) {
        Advertencia(*aviso);
        return;
    }
    const bool visualiza = Sender == B_Visualiza;
    Documentos.clear();
    if (marcados.contrato || marcados.declaracao) {
        // One private folder per press: every document of it stays a file of its own.
        pasta_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("korva-documentos-XXXXXX")));
        // The row counter restarts with the new folder. Replacing pasta_ also removes the previous
        // press's folder and its files, so a previewed document stays on disk only until the next
        // press that makes a folder, or until the form is destroyed.
        linhaDaPressao_ = 0;
        for (const DocumentoViagem& d : Lista) {
            if (!ProduzModelo(d, marcados))
                continue;
            // Stays empty when the lookup throws; the test below then reports it once and moves on
            // to the next document.
            std::optional<ModeloDocumento> modelo;
            try {
                // Cleared first so that the clause holds this row's CT-e alone and not those of
                // earlier rows. It must be set before LeModelo and the model's queries run.
                korva::LimpaClausulaIn(kChaveCteDoDocumento);
                korva::InsereClausulaIn(kChaveCteDoDocumento, d.idCte);
                modelo = LeModelo(d.idModelo);
            } catch (const std::exception&) {
            }
            if (!modelo) {
                Advertencia(QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!"),
                            platform::ui::MB_ICONERROR);
                continue;
            }
            modelo->nomeArquivo = NomeArquivoDoCte(modelo->nomeArquivo, d.idCte);
            try {
                // "R" marks a report model; the other types are filled in as text documents.
                if (d.tipoDocumento == u"R")
                    Relatorio(*modelo, visualiza);
                else
                    DocumentoTexto(*modelo, visualiza);
            } catch (const std::exception& e) {
                Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
            }
            // Reached after success and after a caught failure alike, so one model's queries never
            // carry over to the next.
            queries_.Descarta();
        }
    }
    korva::edoc::FormularioEDoc& edoc = korva::edoc::FormularioEDocRegistrado();
    // Pairs each box with the form method that serves it, so both go through the same error
    // handling below.
    const std::pair<bool, void (korva::edoc::FormularioEDoc::*)(bool)> doFormulario[] = {
        {marcados.cartaFrete, &korva::edoc::FormularioEDoc::imprimeCartaFrete},
        {marcados.abastecimento, &korva::edoc::FormularioEDoc::previewAbastecimentoViagem}};
    for (const auto& [marcado, acao] : doFormulario) {
        if (!marcado)
            continue;
        // The argument is the opposite of visualiza: the print button passes true and the preview
        // button false. A failure in the first method does not keep the second from running.
        try {
            (edoc.*acao)(!visualiza);
        } catch (const std::exception& e) {
            Advertencia(QString::fromUtf8(e.what()), platform::ui::MB_ICONERROR);
        }
    }
    // Failures were already shown one by one; this message closes the press either way.
    MessageBox(QStringLiteral("Processo Concluído!"), kAviso, platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
}

void TF_eDocImpressaoDocumentos::Relatorio(const ModeloDocumento& modelo, bool visualiza)
{
    queries_.Cria(modelo.id, kUsoDocumentosViagem);
    queries_.Prepara({});
    // Each query is offered under its own name with a prefix: one named "Viagem" would become
    // "RBpp_Viagem". The queries stay available until Acao discards them after this method
    // returns.
    DadosRelatorio dados;
    for (const QString& nome : queries_.Nomes())
        dados[QStringLiteral("RBpp_") + nome] = queries_.Query(nome);
    ImpressaoModeloRelatorio& relatorio = ImpressaoModeloRelatorioRegistrada();
    const QString xml = QString::fromUtf8(modelo.modelo);
    if (visualiza)
        relatorio.Visualiza(xml, dados);
    else
        relatorio.Imprime(xml, dados);
}

void TF_eDocImpressaoDocumentos::DocumentoTexto(const ModeloDocumento& modelo, bool visualiza)
{
    const ConversorDocumento conversor(ProgramaConversor);
    // Without a converter this warns and returns instead of throwing, so Acao goes on with the
    // remaining documents.
    if (!conversor.Disponivel()) {
        Advertencia(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                   "Verifique a instalação do Microsoft Office ou OpenOffice"),
                    platform::ui::MB_ICONERROR);
        return;
    }
    // The exceptions thrown here are caught in Acao, which shows their text and continues with the
    // next row.
    if (!pasta_->isValid())
        throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária."));
    queries_.Cria(modelo.id, kUsoDocumentosViagem);
    queries_.Prepara({});
    // A folder per row of the press: two models of one name never overwrite
    // each other's documents. Every master row is a document of its own, and
    // every one is shown or printed.
    const QString pasta = QDir(pasta_->path()).filePath(QString::number(++linhaDaPressao_));
    // The counter is incremented before use, so the first text document of a press goes to
    // subfolder "1" and the next to "2".
    if (!QDir().mkpath(pasta))
        throw platform::Exception(QStringLiteral("Não foi possível criar a pasta temporária."));
    const QStringList documentos = PreencheDocumentos(modelo, queries_, pasta, conversor);
    // Recorded before anything is opened or printed, so the paths are listed even if a later step
    // fails.
    Documentos << documentos;
    for (const QString& documento : documentos) {
        if (visualiza) {
            AbreArquivo(documento);
            continue;
        }
        // No dialog: the default printer, one copy, waiting for its queue.
        const QString pdf = conversor.Converte(documento, QStringLiteral("pdf"), pasta);
        // The empty name selects the default printer. A stopped queue comes back as a value, not
        // an exception: the user is warned and the remaining documents are still sent.
        if (const auto parada = ImprimeEAguardaFilaParada(*Fila, pdf, QString(), 1, Pausa))
            Advertencia(AvisoFilaParada(*parada));
    }
}
