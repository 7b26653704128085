/*
 * Checks the documents that ImprimeDuplicataLurdane prints for the titles listed in
 * korva.clausula_in, with one setup dialog per document. The dialogs and the question about
 * special conditions take scripted answers, which a test queues before it prints.
 * DialogosQueGuardam copies the first page whenever a setup dialog opens, so the pages of several
 * documents can be compared after the run. The fixture has its own printer for this, and its jobs
 * are passed on to the sink of the base fixture. Titles 11 and 21 are open; title 31 has a
 * `data_baixa` and is expected to stay out.
 */
#include "tests/finance/boleto_duplicata/ImpressaoFixture.h"
#include "tests/finance/boleto_duplicata/JanelaDuplicata.h"

#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/finance/boleto_duplicata/DuplicataLurdane.h"

namespace korva::test {
namespace {

using platform::dotmatrix::Fonte;
using platform::dotmatrix::PrintDialogs;
using platform::dotmatrix::PrintOptions;
using platform::dotmatrix::test::ForwardingSink;

// The scripted print dialogs, keeping the page each dialog was shown over.
class DialogosQueGuardam : public PrintDialogs {
public:
    explicit DialogosQueGuardam(platform::dotmatrix::ScriptedPrintDialogs& script) : script_(script) {}

    bool Setup(const QString& caption, PrintOptions& options) override
    {
        // The page is copied before the answer is known, so a cancelled dialog leaves its page
        // here as well. At this point the document must already have a first page.
        if (impressora)
            paginas.push_back(impressora->Documento().Pages()[0]);
        return script_.Setup(caption, options);
    }
    bool Preview(const QStringList& pages) override { return script_.Preview(pages); }

    // A plain pointer that owns nothing: the printer is given shared ownership of these dialogs,
    // and owning it in return would form a cycle. SetUp fills it in, and while it is null no page
    // is kept.
    const platform::dotmatrix::TRDprint* impressora = nullptr;
    std::vector<platform::dotmatrix::Page> paginas;

private:
    platform::dotmatrix::ScriptedPrintDialogs& script_;
};

// Unlike Grade, this adds no page heading, so the stored files for this layout hold bare lines.
QByteArray Linhas(const platform::dotmatrix::Page& pagina) { return (pagina.Lines().join(u'\n') + u'\n').toUtf8(); }

class DuplicataLurdane : public ImpressaoFixture {
protected:
    void SetUp() override
    {
        ImpressaoFixture::SetUp();
        guardam->impressora = &impressora;
        InsereClientes();
        // Title 11 fills the optional parts: agent, bank, rebate, an original due date that
        // differs from the due date, and a charging instruction. Its three relationship rows lead
        // to an invoice, an order and a counter sale, yet it must give one document. Its two
        // observation amounts, 1000 and 234.56, add up to its value of 1234.56. Title 21 has a
        // discount but no agent or bank. The keys are inserted as 21, 31, 11, while the pages are
        // expected with 11 first.
        Exec(QStringLiteral(
            "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1, 'COBRANÇA SIMPLES');"
            "INSERT INTO korva_fin.representante (codigo_representante, razao_social)"
            "  VALUES (7, 'Carlos Alberto Representações Comerciais do Centro-Oeste Ltda');"
            "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil');"
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente,"
            "  codigo_representante, codigo_banco, id_especie_cobranca, data_emissao, data_vencimento,"
            "  data_vencimento_original, valor, desconto, data_desconto, abatimento, data_baixa, situacao_duplicata)"
            " VALUES"
            " (11, '4521/01', 10, 7, 1, 1, '2024-03-15', '2024-04-15', '2024-04-01', 1234.56, 0, NULL, 10.50, NULL, 'G'),"
            " (21, '4522/01', 20, NULL, NULL, 1, '2024-03-20', '2024-03-20', '2024-03-20', 87.30, 5, '2024-03-25', 0,"
            "  NULL, 'G'),"
            " (31, '4523/01', 10, NULL, NULL, 1, '2024-03-20', '2024-04-20', NULL, 50, 0, NULL, 0, '2024-03-30', 'G');"
            "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida)"
            "  VALUES (101, 4521, '2024-03-16');"
            "INSERT INTO korva_ven.pedido (sequencial_pedido) VALUES (500);"
            "INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, desconto_contratual)"
            "  VALUES (1, 500, 0), (2, 500, 2.5);"
            "INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao)"
            "  VALUES (40, 'ACORDO COMERCIAL', 'A');"
            "INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
            "  codigo_instrucao_cobranca) VALUES (1, 11, 40);"
            "INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade,"
            "  cep, uf) VALUES (3, 'PR-998877', 'Fazenda Boa Vista', 'Jangada', '78490-000', NULL);"
            "INSERT INTO korva_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) VALUES (300, 3);"
            "INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber,"
            "  sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido, id_venda_pdv)"
            "  VALUES (1, 11, 101, NULL, NULL), (2, 11, NULL, 500, NULL), (3, 11, NULL, NULL, 300);"
            "INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao,"
            "  sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4)"
            "  VALUES (1, 11, '15', '4521', '1', 1000), (2, 11, '16', '4530', '1', 234.56);"
            "INSERT INTO korva.clausula_in (chave, numero) VALUES (2, 21), (2, 31), (2, 11)"));
    }

    QString SituacoesDuplicata()
    {
        return Valor(QStringLiteral("SELECT string_agg(sequencial_titulo_receber || ':' || situacao_duplicata, ' '"
                                    " ORDER BY sequencial_titulo_receber) FROM korva_fin.titulo_receber"));
    }

    platform::ui::testing::ScriptedDialogs perguntas;
    // Members are initialised in the order they are declared: the dialogs, the printer that uses
    // them, then the window that uses the printer. Moving one would pass on an object that is not
    // built yet.
    std::shared_ptr<DialogosQueGuardam> guardam = std::make_shared<DialogosQueGuardam>(*dialogs);
    // The destination chosen in the dialog is ignored, and whatever is printed ends up in the base
    // fixture's `sink`.
    platform::dotmatrix::TRDprint impressora{guardam, [this](const platform::dotmatrix::Destino&) {
                                                  return std::make_unique<ForwardingSink>(sink);
                                              }};
    JanelaDuplicata janela{banco, impressora};
};

TEST_F(DuplicataLurdane, PrintsOneDocumentPerOpenTitleAndMarksEachPrintedOne)
{
    perguntas->AnswerInput(QStringLiteral("3,00%"));
    // One answer for each of the two open titles.
    dialogs->AnswerSetup(true);
    dialogs->AnswerSetup(true);

    ImprimeDuplicataLurdane(janela);

    // Fatal on a mismatch, because both pages are indexed below.
    ASSERT_EQ(guardam->paginas.size(), 2u);
    ComparaComArquivo(QStringLiteral("lurdane_pj.txt"), Linhas(guardam->paginas[0]));
    ComparaComArquivo(QStringLiteral("lurdane_pf.txt"), Linhas(guardam->paginas[1]));
    const auto& pagina = guardam->paginas[0];
    // Row and column of a cell with the font expected there; `{}` at row 13, column 2 means that
    // no font is set.
    const std::pair<std::pair<int, int>, platform::dotmatrix::TTipoFonte> fontes[] = {
        {{7, 56}, Fonte::normal},  {{11, 29}, Fonte::comp17}, {{11, 41}, Fonte::normal}, {{11, 62}, Fonte::comp12},
        {{13, 36}, Fonte::comp17}, {{13, 2}, {}},             {{18, 39}, Fonte::comp17}, {{20, 66}, Fonte::comp17},
        {{22, 38}, Fonte::normal}, {{33, 29}, Fonte::normal},
    };
    for (const auto& [posicao, fonte] : fontes)
        EXPECT_EQ(pagina.CellAt(posicao.first, posicao.second)->fonte, fonte)
            << posicao.first << "," << posicao.second;
    EXPECT_EQ(sink.Jobs().size(), 2u);
    // Title 31 was selected too, but it is settled and keeps 'G'.
    EXPECT_EQ(SituacoesDuplicata(), "11:I 21:I 31:G");
    // Two documents were printed, but the question was shown once.
    ASSERT_EQ(perguntas->Shown().size(), 1u);
    EXPECT_EQ(perguntas->Shown()[0].caption, "Condições Especiais");
    EXPECT_EQ(perguntas->Shown()[0].text, "");
    EXPECT_EQ(janela.condicoes, "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,00% AO MES");
}

TEST_F(DuplicataLurdane, ACancelledDialogLeavesItsTitleGeneratedAndTheNextOneFollows)
{
    // With the conditions marked as already asked, no question appears and no input answer has to
    // be queued.
    janela.perguntadas = true;
    dialogs->AnswerSetup(false);
    dialogs->AnswerSetup(true);

    ImprimeDuplicataLurdane(janela);

    // Both dialogs were shown, so two pages were kept, but the refused one sent no job.
    EXPECT_EQ(guardam->paginas.size(), 2u);
    EXPECT_EQ(sink.Jobs().size(), 1u);
    EXPECT_EQ(SituacoesDuplicata(), "11:G 21:I 31:G");
}

TEST_F(DuplicataLurdane, AReprintLeavesAPrintedTitleAsItIs)
{
    // 'X' stands for a status other than 'G'. Printing moves a title from 'G' to 'I' and must not
    // overwrite another value.
    Exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'X' WHERE sequencial_titulo_receber = 11"));
    janela.perguntadas = true;
    dialogs->AnswerSetup(true);
    dialogs->AnswerSetup(true);

    ImprimeDuplicataLurdane(janela);

    EXPECT_EQ(SituacoesDuplicata(), "11:X 21:I 31:G");
}

TEST_F(DuplicataLurdane, TheSpecialConditionsAreAskedOnceWithTheDefaultRate)
{
    struct Caso {
        bool confirma;
        QString resposta;
        QString linha;
    };
    // A typed rate goes into the line as it was written, an answer of blanks leaves the line out,
    // and a cancelled question falls back to 5,00%.
    const Caso casos[] = {
        {true, "2,5%", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 2,5% AO MES"},
        {true, "   ", ""},
        {false, "", "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"},
    };
    // Title 21 alone remains, so a print shows exactly one setup dialog.
    Exec(QStringLiteral("DELETE FROM korva.clausula_in WHERE numero <> 21"));
    for (const Caso& caso : casos) {
        // A new window per case starts with `perguntadas` false, so the question comes up again.
        JanelaDuplicata outra(banco, impressora);
        caso.confirma ? perguntas->AnswerInput(caso.resposta) : perguntas->CancelInput();
        // One refusal for each of the two prints below. A refused title stays at 'G', so the cases
        // do not affect one another.
        dialogs->AnswerSetup(false);
        dialogs->AnswerSetup(false);
        ImprimeDuplicataLurdane(outra);
        ImprimeDuplicataLurdane(outra);  // the window remembers the answer
        EXPECT_EQ(outra.condicoes, caso.linha) << caso.resposta.toStdString();
        // `mid` counts from 0 and the cells from 1, so position 37 is the column 38 checked below.
        EXPECT_EQ(impressora.Documento().Pages()[0].RowText(14).mid(37), caso.linha);
        // Without the line there is no text at that cell whose font could be checked.
        if (!caso.linha.isEmpty()) {
            EXPECT_EQ(impressora.Documento().Pages()[0].CellAt(14, 38)->fonte, Fonte::comp17);
        }
    }
    // Three cases with two prints each make six prints, but the question appears once per window.
    EXPECT_EQ(perguntas->Shown().size(), 3u);
}

TEST_F(DuplicataLurdane, TheOriginalDueDatePrintsWhenTheConfigurationSaysSo)
{
    // With 'O' the title's original date, 2024-04-01, must print in place of its due date,
    // 2024-04-15.
    Exec(QStringLiteral("UPDATE korva.config_korva SET impressao_vencimento_fat = 'O';"
                        "DELETE FROM korva.clausula_in WHERE numero <> 11"));
    janela.perguntadas = true;
    dialogs->AnswerSetup(false);

    ImprimeDuplicataLurdane(janela);

    // Ten characters from position 61 cover columns 62 to 71. The document can still be read after
    // the dialog was refused.
    EXPECT_EQ(impressora.Documento().Pages()[0].RowText(11).mid(61, 10), "01/04/2024");
}

}  // namespace
}  // namespace korva::test
