// The texts of the pages' XML export, e-mail resend and voiding actions,
// word for word, by the page they are reached from: the NF-e page, the CT-e
// page (its e-mail lines and form) and the MDF-e page.
#include "tests/edocs/CTeFixture.h"
#include "tests/edocs/MDFeFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/RegrasEmailExportacao.h"
#include "src/foundation/data/ClausulaIn.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <vector>

using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The shown text is a callable, run only when Confere reaches its row. The rows capture the test's
// locals by reference, so those must still be alive at that point.
struct Texto {
    const char* onde;
    std::function<QString()> mostrado;
    QString esperado;
};

// Uses EXPECT, so one wrong text does not hide the rows after it; the trace names the row that
// failed.
void Confere(const std::vector<Texto>& tabela)
{
    for (const Texto& t : tabela) {
        SCOPED_TRACE(t.onde);
        EXPECT_EQ(t.mostrado(), t.esperado);
    }
}

// Gives one entry per text block of the progress box, blank lines included, so positions in the
// list match the lines on screen.
QStringList Linhas(const TF_eDoc& j)
{
    QStringList linhas;
    for (QTextBlock b = j.RichProgresso->document()->begin(); b.isValid(); b = b.next())
        linhas << b.text();
    return linhas;
}

// Runs the click with the answers given in turn; the boxes shown.
QStringList Caixas(ScriptedDialogs& dialogos, const std::function<void()>& acao,
                   const std::vector<ModalResult>& respostas = {})
{
    // Forgets the boxes of earlier actions, so the result holds only those this action raises.
    dialogos->ClearShown();
    // The answers must be queued before the action starts, because the boxes open and are answered
    // while the click is still running.
    for (ModalResult r : respostas)
        dialogos->Answer(r);
    // A refused question may leave the action through EAbort, which is an expected way out here.
    // Other exceptions still reach the test.
    try {
        acao();
    } catch (const platform::EAbort&) {
    }
    // Read after the catch, so boxes shown before an abort are returned too.
    return dialogos->Texts();
}

// Prepares the company parameter, the manager's XML reply and the window that the NF-e test
// drives.
class AcoesNFeTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the insert, the manager's reply and the window all
        // build on what it sets up.
        EDocFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 1);
)SQL"));
        manager_.Responde("/ManagerAPIWeb/nfe/xml", "<nfeProc>1002</nfeProc>");
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, the reverse of the order in SetUp.
        delete janela_;
        EDocFixture::TearDown();
    }
    TF_eDoc* janela_ = nullptr;
};

// NF-e 502 (authorised) on its page: the export, the e-mail and the boleto
// e-mail questions, the export's closing line; the MDF-e page's voiding.
TEST_F(AcoesNFeTest, ExportacaoEmailEInutilizacao)
{
    // The folder is deleted with this object, so it has to outlive both the export and the
    // comparison that uses its path.
    QTemporaryDir pasta;
    ScriptedDialogs dialogos;
    QStringList exportacao, sucesso, email, inutiliza;
    // Registered before the window opens: the body runs later, inside gerenciarNFe, and fills the
    // lists declared above.
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        exportacao = Caixas(dialogos, [&] { j.btnExporta->click(); }, {mrNo});
        // The second export needs a Yes and then a folder. Both are queued directly, as Caixas
        // takes only button answers, and they have to outlast the ClearShown at its start.
        dialogos->Answer(mrYes);
        dialogos->AnswerFile(pasta.path());
        Caixas(dialogos, [&] { j.btnExporta->click(); });
        // Keeps the last two lines, a blank one and the success line. Joined with "|" they give a
        // text that begins with "|", as expected below.
        sucesso = Linhas(j).mid(Linhas(j).size() - 2);
        // Two refusals are queued because No to the first question does not skip the one about the
        // boletos.
        email = Caixas(dialogos, [&] { j.btnReenvia->click(); }, {mrNo, mrNo});
        // Leaves the MDF-e tab as the only visible one, so the voiding click below is made from
        // that page although the window was opened for an NF-e.
        for (int i = 0; i < j.PageControl1->count(); ++i)
            j.PageControl1->setTabVisible(i, j.PageControl1->widget(i) == j.TabSheetMDFe);
        inutiliza = Caixas(dialogos, [&] { j.btnInutiliza->click(); });
        return mrCancel;
    });
    // Runs the handler above; the lists are empty until this returns, so the comparison has to
    // follow it.
    janela_->gerenciarNFe(502);
    Confere({
        {"pergunta da exportação", [&] { return exportacao.join(u'|'); },
         QStringLiteral("Deseja realmente Exportar o XML?")},
        {"linha do sucesso", [&] { return sucesso.join(u'|'); },
         QStringLiteral("|Xml gerado com Sucesso no caminho: ") + pasta.path()},
        {"perguntas do e-mail", [&] { return email.join(u'|'); },
         QStringLiteral("Deseja reenviar o email da nota Fiscal eletrônica?|Deseja reenviar o email dos boletos das "
                        "nota Fiscal eletrônica?")},
        {"inutilização na página do MDF-e", [&] { return inutiliza.join(u'|'); }, QStringLiteral("Falta Desenvolver!")},
    });
}

// Prepares CT-e 601 with entity 74 as its taker, and a fixed reply to the e-mail request.
class AcoesCTeTest : public teste_edoc::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_ven.entidade_email, korva_ven.entidade CASCADE;
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (74, 'Outro Tomador Ltda');
UPDATE korva_fis.cte SET tomador_papel = 4, tomador_id_entidade = 74 WHERE id_cte = 601;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 74, 'FA', 'tom@x.com');
)SQL"));
        manager_.Responde("/ManagerAPIWeb/cte/email", "OK,Enviado");
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        CTeFixture::TearDown();
    }
    TF_eDoc* janela_ = nullptr;
};

// CT-e 601 (number 12) of the other taker, marked alone: the question, the
// steps, the green line and the form; a taker code outside 0 to 4 finds no
// address, named empty.
TEST_F(AcoesCTeTest, EmailDoCTe)
{
    ScriptedDialogs dialogos;
    QStringList pergunta, linhas, semEndereco;
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        platform::db::Query& q = j.Q_Cte;
        // Writes every row, not just 601, so a mark left on another document is cleared and the
        // e-mail goes out for one CT-e.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("SEL")->SetAsInteger(q.FieldByName("ID_CTE")->AsInteger() == 601 ? 1 : 0);
            q.Post();
        }
        // Called by hand, since the loop changed the marks through the dataset and not through the
        // grid's editor.
        j.cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
        pergunta = Caixas(dialogos, [&] { j.btnReenvia->click(); }, {mrYes});
        // Copied before the second click, whose run starts the progress text afresh: the later
        // list holds its own three lines only.
        linhas = Linhas(j);
        // Changed between the two clicks with the window still open, so the second resend must
        // read the taker from the database again. Code 7 matches no taker, hence the empty name in
        // the last line.
        Executa("UPDATE korva_fis.cte SET tomador_papel = 7 WHERE id_cte = 601");
        Caixas(dialogos, [&] { j.btnReenvia->click(); }, {mrYes});
        semEndereco = Linhas(j);
        return mrCancel;
    });
    janela_->gerenciarCTe();
    QString formulario;
    // Keeps the last request sent to the e-mail path. The second click stops before sending, so
    // this is the first click's form; a form sent by the second would replace it and fail the
    // comparison. Pluses become blanks before the percent decoding, which keeps an escaped plus
    // intact.
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/cte/email")
            formulario = QUrl::fromPercentEncoding(QByteArray::fromStdString(p.corpo).replace('+', ' '));
    Confere({
        {"pergunta", [&] { return pergunta.join(u'|'); }, QStringLiteral("Deseja reenviar o email da CTe?")},
        {"passos", [&] { return linhas.join(u'|'); },
         QStringLiteral("Configurando envio de email...|Carregando parâmetros...|Enviando email...|Recuperando "
                        "retorno...|Enviado! CTe: 12 ! Destinatário :Outro Tomador Ltda")},
        {"formulário", [&] { return formulario; },
         QStringLiteral("EmailDestinatario=tom@x.com\r\nChaveNota=35240599888777000166570010000000121000006019\r\n"
                        "EmailCCo=\r\nEmailCC=\r\nAssunto=Envio de Conhecimento Transporte Eletrônico CT-e: 12\r\n"
                        "Texto=Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico\r\nAnexaPDF=1\r\n")},
        {"tomador desconhecido", [&] { return semEndereco.join(u'|'); },
         QStringLiteral("Configurando envio de email...|Carregando parâmetros...|Não existe email cadastrado para "
                        "destinatário: , cte :12")},
    });
}

// Prepares the manager's mode and status replies and the selection holding MDF-e 701 before the
// window is created.
class AcoesMDFePaginaTest : public teste_edoc::MDFeFixture {
protected:
    void SetUp() override
    {
        MDFeFixture::SetUp();
        // The mode address is answered in two ways: with the getconfig query it returns the
        // operation mode, without it a date and time.
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/mdfe/modo", "31/12/2099 10:00:00");
        manager_.Responde("/ManagerAPIWeb/mdfe/status",
                          "AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=0 - Desativado|NORMAL=1 - Em Operação|"
                          "[Estatística]");
        Executa("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A' WHERE id_mdfe = 701");
        // List 16 is cleared before the insert, so that 701 is its only entry whatever ran
        // earlier.
        korva::LimpaClausulaIn(16);
        korva::InsereClausulaIn(16, 701.0);
        janela_ = CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override
    {
        delete janela_;
        MDFeFixture::TearDown();
    }
    TF_eDoc* janela_ = nullptr;
};

// The MDF-e page's e-mail question and its voiding, through the facades.
TEST_F(AcoesMDFePaginaTest, EmailEInutilizacaoDoMDFe)
{
    ScriptedDialogs dialogos;
    QStringList email, inutiliza;
    // Both clicks happen in one opening of the window. The e-mail question is refused, so the test
    // covers its wording and sends nothing.
    dialogos->AnswerModal<TF_eDoc>([&](TF_eDoc& j) {
        email = Caixas(dialogos, [&] { j.btnReenvia->click(); }, {mrNo});
        inutiliza = Caixas(dialogos, [&] { j.btnInutiliza->click(); });
        return mrCancel;
    });
    // Opens the page and runs the handler above, so both lists are filled by the time they are
    // compared.
    janela_->gerenciarMDFe();
    Confere({
        {"pergunta do e-mail", [&] { return email.join(u'|'); }, QStringLiteral("Deseja reenviar o email da MDFe?")},
        {"inutilização", [&] { return inutiliza.join(u'|'); }, QStringLiteral("Falta Desenvolver!")},
    });
}

}  // namespace
