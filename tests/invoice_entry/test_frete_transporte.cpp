// Freight links of a freight invoice, the freight modality list and the
// carrier and transport modality of the header.
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_entry/FreteNotaEntrada.h"
#include "src/invoice_entry/TransporteNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Frete_Novo.h"

#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/ClassesControles.h"

#include <QToolButton>

#include <QTabWidget>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::ui::Form;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Freight invoice 10 (entered 01/03/2026); invoices 20 and 21 of supplier 103
// share number 555, 22 is number 556 entered on 05/03/2026.
class FretesNotaTest : public DetalheAbertoFixture {
protected:
    // Runs after the base fixture's own setup, stores the four invoices and opens the links of
    // freight invoice 10. The tests then start with no link stored.
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        // Emptied because the tests insert carriers and modalities under fixed keys such as 1, 2
        // and 7, and because Ligadas() reads the stored links of invoice 10. Rows left by an
        // earlier test would disturb both.
        Executa("TRUNCATE korva_mat.frete_nota_entrada, korva_ven.transportadora, korva_mat.modalidade_transporte");
        GravaNota(10);
        for (int chave : {20, 21, 22})
            GravaNota(chave);
        // Supplier and number decide what a typed number finds: 555 matches two invoices, 556 just
        // one. Only invoice 22 is given an entry date here, and it differs from that of the
        // freight invoice.
        Executa("UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103, nota_entrada = 555 "
                "WHERE sequencial_nota_entrada IN (20, 21);"
                "UPDATE korva_mat.nota_entrada SET codigo_fornecedor = 103, nota_entrada = 556, "
                "data_entrada = DATE '2026-03-05' WHERE sequencial_nota_entrada = 22");
        link_ = std::make_unique<platform::db::Query>(&Data_Base());
        // The callback hands over the key and entry date of the freight invoice. Fixed values
        // stand in for a header window, so these tests can drive the links without opening one.
        // The date returns in the question asked when the covered invoice was entered on another
        // day.
        fretes_ = std::make_unique<FretesNota>(*link_, [] { return std::pair{QVariant(10), QVariant(QDate(2026, 3, 1))}; });
        fretes_->Abre();
    }

    // The reverse of the setup order: fretes_ was built on *link_, so it goes before the query,
    // and both go before the base fixture is torn down.
    void TearDown() override
    {
        fretes_.reset();
        link_.reset();
        DetalheAbertoFixture::TearDown();
    }

    // A new link of supplier 103 with the number typed.
    void NovoLink(const QString& numero)
    {
        // The supplier is set before the number is resolved, because the search runs among that
        // supplier's invoices. The row is left in insert state, so the caller has to end it with
        // Post or Cancel.
        link_->Insert();
        link_->FieldByName("CODIGO_FORNECEDOR")->SetValue(103);
        fretes_->ObtemSequencialNota(numero, 1);
    }

    // Asks the database and not the open dataset, so a link counts only once it is posted. With no
    // link the aggregate is NULL and the result compares equal to an empty string.
    QString Ligadas() { return Valor("SELECT string_agg(sequencial_nota_entrada::text, ' ' ORDER BY 1) FROM korva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 10"); }

    std::unique_ptr<platform::db::Query> link_;
    std::unique_ptr<FretesNota> fretes_;
};

}  // namespace

// The list of freight modalities depends on the NF-e layout version held in the parameters: code 5
// is offered under 4.00 but not under 3.10.
TEST_F(FretesNotaTest, ModalidadesDeFretePeloLeiauteDaNFe)
{
    // Code 5 has to exist for its absence under 3.10 to mean anything. The table is not emptied
    // here, so a row that is already there is accepted.
    Executa("INSERT INTO korva_fis.modalidade_frete_nfe VALUES (5, 'Nova modalidade') ON CONFLICT DO NOTHING");
    struct Caso {
        const char* versao;
        const char* codigos;
    };
    const Caso casos[] = {{"3.10", "C F 2 3 4 9"}, {"4.00", "C F 2 3 4 5 9"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        Executa(QStringLiteral("UPDATE korva_ven.parametros SET versao_xml_nfe = '%1'").arg(QLatin1String(c.versao)));
        platform::db::Query q(&Data_Base());
        q.SQL().SetText(SQLModalidadesFrete());
        // The parameter takes what VersaoXmlNfe reads back from the row just updated, so each case
        // covers the reading of the version as well as the filter in the SQL.
        q.ParamByName(QStringLiteral("VERSAO_XML_NFE"))->SetValue(VersaoXmlNfe(1));
        q.Open();
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
            codigos << q.FieldByName("CODIGO")->AsString();
        // The codes are joined in the order the query returns them, so this checks the sorting as
        // well as the contents.
        EXPECT_EQ(codigos.join(u' '), QLatin1String(c.codigos));
    }
    // With no version stored the function falls back to 3.10, the layout without code 5.
    Executa("UPDATE korva_ven.parametros SET versao_xml_nfe = NULL");
    EXPECT_EQ(VersaoXmlNfe(1), QStringLiteral("3.10"));
}

TEST_F(FretesNotaTest, NumeroRepetidoAbreAEscolhaEUnicoLigaDireto)
{
    ScriptedDialogs dialogos;
    // The handler is registered before NovoLink because the choice opens modally inside that call.
    // The cast to a reference throws if some other form opens.
    dialogos->AnswerModal([](Form& f) {
        auto& escolha = dynamic_cast<TF_PesquisaGlobal2&>(f);
        EXPECT_EQ(escolha.Query.RecordCount(), 2);
        // Locate moves the cursor of the choice to invoice 21, and the row under the cursor is the
        // one taken on mrOk.
        EXPECT_TRUE(escolha.Query.Locate(QStringLiteral("Sequencial"), 21));
        return platform::ui::mrOk;
    });
    NovoLink(QStringLiteral("555"));
    EXPECT_EQ(link_->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 21);
    EXPECT_TRUE(dialogos->Texts().first().startsWith(
        QStringLiteral("Existe  mais de uma Nota de Entrada com o Número 555 cadastrada para este Fornecedor")));
    link_->Post();
    // An unknown number raises nothing at this point; it only leaves the invoice key null. The
    // refusal comes at Post, which SemNotaCobertaRecusaEOutraEntradaPergunta covers.
    NovoLink(QStringLiteral("999"));
    EXPECT_TRUE(link_->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->IsNull());
    link_->Cancel();
    // Text that is not a number fails in the conversion, after NovoLink has already inserted the
    // row, so the Cancel below is still needed.
    EXPECT_THROW(NovoLink(QStringLiteral("5x")), platform::EConvertError);
    link_->Cancel();
    // Only the first link was posted; the two cancelled rows left nothing behind.
    EXPECT_EQ(Ligadas(), QStringLiteral("21"));
}

// Both checks run when the link is posted: a link without a covered invoice is refused outright,
// while one with a different entry date is left to the user.
TEST_F(FretesNotaTest, SemNotaCobertaRecusaEOutraEntradaPergunta)
{
    ScriptedDialogs dialogos;
    NovoLink(QStringLiteral("999"));
    EXPECT_THROW(link_->Post(), platform::EAbort);
    EXPECT_TRUE(dialogos->Texts().last().startsWith(QStringLiteral("Nota de Entrada não encontrada para este Fornecedor!")));
    link_->Cancel();

    // The first date is that of invoice 22 and the second comes from the callback given to
    // FretesNota, both written day first.
    const QString pergunta = QStringLiteral("A nota entrada 556 a qual irá fazer o rateio possui data entrada 05/03/2026 "
                                            "diferente da nota do frete 01/03/2026, deseja prosseguir ?");
    NovoLink(QStringLiteral("556"));
    // The answer is queued before Post, since the question appears inside it.
    dialogos->Answer(platform::ui::mrNo);
    EXPECT_THROW(link_->Post(), platform::EAbort);
    EXPECT_EQ(dialogos->Texts().last(), pergunta);
    // Answering no aborts the post but keeps the typed row in insert state, so the second Post
    // works on the same row without calling NovoLink again.
    EXPECT_EQ(link_->State(), platform::db::DataSetState::Insert);
    dialogos->Answer(platform::ui::mrYes);
    link_->Post();
    EXPECT_EQ(Ligadas(), QStringLiteral("22"));
    // The posted row is still the current one, so Delete removes the link to invoice 22 from the
    // database too.
    link_->Delete();
    EXPECT_EQ(Ligadas(), QString());
}

// The carrier of a CT-e follows the partner in the header: it is replaced after a confirmation,
// and cleared when the partner is no carrier.
TEST_F(FretesNotaTest, TransportadoraDoParceiroDoCTe)
{
    // The header starts with carrier 2 while supplier 103 leads to carrier 1, so a kept carrier
    // can be told from a replaced one.
    Executa("INSERT INTO korva_ven.transportadora VALUES (1, 'Transportes Goiás', 13, 'ABC1D23', 'GO'),"
            " (2, 'Transportadora Antiga', 10, NULL, NULL);"
            "UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 3, sequencial_transportadora = 2 "
            "WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl2->setTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte")), true);
        auto& c = d.CabecalhoNota();
        c.Edit();
        c.FieldByName("CODIGO_FORNECEDOR")->SetValue(103);
        // A stored CT-e asks before its carrier is replaced.
        dialogos->Answer(platform::ui::mrNo);
        d.Transporte->BuscaTransportadoraCTe();
        EXPECT_EQ(c.FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 2);
        dialogos->Answer(platform::ui::mrYes);
        d.Transporte->BuscaTransportadoraCTe();
        EXPECT_EQ(c.FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsInteger(), 1);
        EXPECT_EQ(c.FieldByName("RAZAO_SOCIAL")->AsString(), QStringLiteral("Transportes Goiás"));
        EXPECT_EQ(c.FieldByName("PLACA_VEICULO")->AsString(), QStringLiteral("ABC1D23"));
        // One question for each of the two calls so far, with the same text. It is checked before
        // the third call, so that call does not enter the count.
        EXPECT_EQ(dialogos->Texts(), (QStringList(2, QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"))));
        // A partner that is no carrier clears it.
        c.FieldByName("CODIGO_FORNECEDOR")->SetValue(101);
        d.Transporte->BuscaTransportadoraCTe();
        EXPECT_TRUE(c.FieldByName("SEQUENCIAL_TRANSPORTADORA")->IsNull());
        EXPECT_TRUE(c.FieldByName("RAZAO_SOCIAL")->IsNull());
        // Drops the edits made to the header, so the window is left with nothing unsaved and
        // invoice 10 keeps its stored carrier 2.
        c.Cancel();
    });
}

TEST_F(FretesNotaTest, TransportadoraEModalidadeDigitadas)
{
    // Carrier 9, used below, is left out on purpose to stand for an unknown one. Of the two
    // modalities, R is expected to show DBEdit14 and A to hide it.
    Executa("INSERT INTO korva_ven.transportadora VALUES (3, 'Transportadora Inativa', 11, NULL, NULL);"
            "INSERT INTO korva_mat.modalidade_transporte VALUES (1, 'R', 'Rodoviário', 1), (2, 'A', 'Aéreo', 0)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& c = d.CabecalhoNota();
        c.Edit();
        struct Caso {
            int transportadora;
            const char* mensagem;
        };
        const Caso casos[] = {{9, "Tranportadora não encontrada ou não cadastrada!"},
                              {3, "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "}};
        for (const Caso& caso : casos) {
            c.FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetValue(caso.transportadora);
            // The exit handler is called directly in place of a change of focus. It shows the
            // message first and then aborts, so the text is already recorded when the exception
            // arrives.
            EXPECT_THROW(d.Transporte->DBEdit13Exit(), platform::EAbort);
            EXPECT_EQ(dialogos->Texts().last(), QString::fromUtf8(caso.mensagem));
        }
        auto* modalidade = d.Controle<QLineEdit>("DBEdit17");
        // The code is typed into the edit, and the handler has to turn it into the header's key
        // and description: A becomes 2 and Aéreo, while X matches no row and aborts.
        modalidade->setText(QStringLiteral("X"));
        EXPECT_THROW(d.Transporte->DBEdit17Exit(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts().last(), QStringLiteral("Modalidade de Transporte não encontrada!"));
        modalidade->setText(QStringLiteral("A"));
        d.Transporte->DBEdit17Exit();
        EXPECT_EQ(c.FieldByName("ID_MODALIDADE_TRANSPORTE")->AsInteger(), 2);
        EXPECT_EQ(c.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->AsString(), QStringLiteral("Aéreo"));
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // whenever the tab around it is not showing.
        EXPECT_TRUE(d.Controle("DBEdit14")->isHidden());
        modalidade->setText(QStringLiteral("R"));
        d.Transporte->DBEdit17Exit();
        EXPECT_FALSE(d.Controle("DBEdit14")->isHidden());
        c.Cancel();
    });
}

// A change of category overwrites the freight type and modality of the header with the defaults of
// the new category; without a change they stay.
TEST_F(FretesNotaTest, CTeTomaFreteEModalidadeDaCategoria)
{
    // The stored type C differs from the 2 of category 8, so it shows which of the two won.
    Executa("INSERT INTO korva_mat.modalidade_transporte VALUES (7, 'R', 'Rodoviário', 1);"
            "UPDATE korva_mat.categoria_nota_entrada SET tipo_frete = '2', id_modalidade_transporte = 7 "
            "WHERE sequencial_categoria_entrada = 8;"
            "UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 3, tipo_frete = 'C' "
            "WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl2->setTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte")), true);
        auto& c = d.CabecalhoNota();
        c.Edit();
        // The same category keeps what was typed.
        d.Transporte->ConfiguraTransporteModelo();
        EXPECT_EQ(c.FieldByName("TIPO_FRETE")->AsString(), QStringLiteral("C"));
        // Another category brings its freight type and modality.
        c.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->SetValue(8);
        // Type C gives way to 2, and modality 7 arrives with its description looked up, not just
        // its key.
        d.Transporte->ConfiguraTransporteModelo();
        EXPECT_EQ(c.FieldByName("TIPO_FRETE")->AsString(), QStringLiteral("2"));
        EXPECT_EQ(c.FieldByName("ID_MODALIDADE_TRANSPORTE")->AsInteger(), 7);
        EXPECT_EQ(c.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->AsString(), QStringLiteral("Rodoviário"));
        c.Cancel();
    });
}

TEST_F(FretesNotaTest, PaineisDoTransporteSeguemCategoriaESituacao)
{
    Executa("INSERT INTO korva_mat.modalidade_transporte VALUES (7, 'R', 'Rodoviário', 1)");
    struct Caso {
        const char* nome;
        const char* tipoFrete;   // of the category; NULL: none
        const char* modalidade;  // of the category; NULL: none
        const char* situacao;
        const char* modelo;
        bool frete, modalidadeTransporte, transportadora, cidades;
    };
    // The four flags agree within each row. For model 57 a closed or cancelled invoice locks the
    // panels, and an open one locks them only when the category has a freight type but no
    // modality. Model 55 leaves them open even with situation F.
    const Caso casos[] = {
        {"sem padrões, aberta", "NULL", "NULL", "A", "57", true, true, true, true},
        {"sem padrões, fechada", "NULL", "NULL", "F", "57", false, false, false, false},
        {"só o tipo de frete", "'2'", "NULL", "A", "57", false, false, false, false},
        {"só a modalidade", "NULL", "7", "A", "57", true, true, true, true},
        {"tipo e modalidade, aberta", "'2'", "7", "A", "57", true, true, true, true},
        {"tipo e modalidade, cancelada", "'2'", "7", "C", "57", false, false, false, false},
        {"modelo que não é de transporte", "'2'", "7", "F", "55", true, true, true, true},
    };
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl2->setTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte")), true);
        auto& c = d.CabecalhoNota();
        c.Edit();
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            // The two values go into the SQL as they stand, which is why NULL has no quotes and
            // '2' brings its own. The category changes behind the open window, so
            // ConfiguraTransporteModelo has to read it again for each case.
            Executa(QStringLiteral("UPDATE korva_mat.categoria_nota_entrada SET tipo_frete = %1, "
                                   "id_modalidade_transporte = %2 WHERE sequencial_categoria_entrada = 1")
                        .arg(QLatin1String(caso.tipoFrete), QLatin1String(caso.modalidade)));
            // Situation and model are changed only in the edited header, so the panels have to
            // follow the values on screen and not the stored invoice.
            c.FieldByName("SITUACAO")->SetValue(QLatin1String(caso.situacao));
            c.FieldByName("CODIGO_MODELO_DOCUMENTO")->SetValue(QLatin1String(caso.modelo));
            d.Transporte->ConfiguraTransporteModelo();
            EXPECT_EQ(d.Controle("DBLookupComboBox2")->isEnabled(), caso.frete);
            EXPECT_EQ(d.Controle("DBEdit17")->isEnabled(), caso.modalidadeTransporte);
            EXPECT_EQ(d.Controle("DBEdit13")->isEnabled(), caso.transportadora);
            EXPECT_EQ(d.Controle("btnCidadeOrigem")->isEnabled(), caso.cidades);
            EXPECT_EQ(korva::CorDoControle(d.Controle("DBEdit13")),
                      caso.transportadora ? korva::clWhite() : korva::clMenu());
            // The descriptions stay read-only when the panel opens.
            EXPECT_TRUE(korva::SomenteLeitura(d.Controle("DBText18")));
        }
        c.Cancel();
    });
}

// Closing and reopening through the button has to refresh the transport panels by itself:
// ConfiguraTransporteModelo is called by the test only once, before the first click.
TEST_F(FretesNotaTest, FecharTravaOTransporteEReabrirLibera)
{
    Executa("INSERT INTO korva_mat.modalidade_transporte VALUES (7, 'R', 'Rodoviário', 1);"
            "UPDATE korva_mat.categoria_nota_entrada SET tipo_frete = '2', id_modalidade_transporte = 7 "
            "WHERE sequencial_categoria_entrada = 1;"
            // A transport document that asks for no access key.
            "INSERT INTO korva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico) "
            "VALUES (9, '63', 'Bilhete de Passagem', 0);"
            "INSERT INTO korva_fin.cidade VALUES (5208707, 'Goiânia', 'GO') ON CONFLICT DO NOTHING;"
            "UPDATE korva_mat.nota_entrada SET id_modelo_documento_efd = 9, origem_frete = 5208707, "
            "destino_frete = 5208707 WHERE sequencial_nota_entrada = 10");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        d.PageControl2->setTabVisible(d.PageControl2->indexOf(d.Controle("tbsTransporte")), true);
        d.CabecalhoNota().Edit();
        d.Transporte->ConfiguraTransporteModelo();
        // If the carrier were locked from the start, finding it locked after closing would prove
        // nothing. ASSERT leaves only the lambda, not the whole test.
        ASSERT_TRUE(d.Controle("DBEdit13")->isEnabled());
        d.b_conferir_nota->click();
        // The dialog texts are added to the failure message, so a refused close shows its reason.
        ASSERT_EQ(d.CabecalhoNota().FieldByName("SITUACAO")->AsString(), QStringLiteral("F")) << dialogos->Texts().join("|").toStdString();
        EXPECT_FALSE(d.Controle("DBEdit13")->isEnabled());
        EXPECT_FALSE(d.Controle("DBLookupComboBox2")->isEnabled());
        // The same button reopens a closed invoice, taking the situation from F back to A.
        d.b_conferir_nota->click();
        ASSERT_EQ(d.CabecalhoNota().FieldByName("SITUACAO")->AsString(), QStringLiteral("A"));
        EXPECT_TRUE(d.Controle("DBEdit13")->isEnabled());
    });
}

TEST_F(FretesNotaTest, SubformLigaANotaPeloFornecedorENumero)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Registered before the click below, because the subform opens modally inside
        // B_Adiciona_NotaClick and this code plays the user while it is open.
        dialogos->AnswerModal<TF_Nota_Entrada_Frete_Novo>([&](TF_Nota_Entrada_Frete_Novo& s) {
            EXPECT_FALSE(s.b_Nota->isEnabled());
            s.MainTable->FieldByName("CODIGO_FORNECEDOR")->SetValue(103);
            // Leaving the supplier field enables the invoice button and fills in the supplier's
            // name; until then there is no supplier to search under.
            s.DBEdit1Exit();
            EXPECT_TRUE(s.b_Nota->isEnabled());
            EXPECT_EQ(s.MainTable->FieldByName("RAZAO_SOCIAL")->AsString(), QStringLiteral("Transportes Goiás"));
            // The number is only typed, and the test calls no exit handler for it. Saving has to
            // end with 556 resolved to invoice 22.
            s.DBEdit2->setText(QStringLiteral("556"));
            dialogos->Answer(platform::ui::mrYes);  // entered on another day
            s.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.Transporte->B_Adiciona_NotaClick();
        // The list in the detail window must show the new link once the subform has closed,
        // without being reopened.
        ASSERT_EQ(d.Transporte->Q_Frete_Nota.RecordCount(), 1);
        EXPECT_EQ(d.Transporte->Q_Frete_Nota.FieldByName("NOTA_ENTRADA")->AsInteger(), 556);
    });
    EXPECT_EQ(Ligadas(), QStringLiteral("22"));
}

TEST_F(FretesNotaTest, CidadesDoFreteMostramONomeSoEmEdicao)
{
    // The city table is not emptied, so a row already stored under one of these keys is renamed to
    // what the test expects. City 95999 is not inserted and serves as the unknown one.
    Executa("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (95001, 'Rio Verde', 'GO'), "
            "(95002, 'Jataí', 'GO') ON CONFLICT (id_cidade) DO UPDATE SET descricao = EXCLUDED.descricao");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& c = d.CabecalhoNota();
        // Browsing, nothing is looked up.
        if (c.State() == platform::db::DataSetState::Browse) {
            d.Transporte->DBEditCidadeExit(true);
            EXPECT_TRUE(c.FieldByName("CID_ORIG_DESC")->IsNull());
        }
        c.Edit();
        struct Caso {
            bool origem;
            int cidade;
            // The third case returns to the origin, which already shows Rio Verde from the first:
            // an unknown city must clear that name, not leave it standing.
            const char* nome;
        } casos[] = {{true, 95001, "Rio Verde"}, {false, 95002, "Jataí"}, {true, 95999, ""}};
        for (const Caso& caso : casos) {
            c.FieldByName(caso.origem ? "ORIGEM_FRETE" : "DESTINO_FRETE")->SetValue(caso.cidade);
            d.Transporte->DBEditCidadeExit(caso.origem);
            EXPECT_EQ(c.FieldByName(caso.origem ? "CID_ORIG_DESC" : "CID_DEST_DESC")->AsString(), QString::fromUtf8(caso.nome))
                << caso.cidade;
        }
        // An invoice not made from a freight letter hides its group.
        EXPECT_TRUE(d.Controle("gbCartaFrete")->isHidden());
        c.Cancel();
    });
    // An unknown city clears the name without any message, unlike an unknown carrier or modality.
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}

TEST_F(FretesNotaTest, ModalidadeEscolhidaNaPesquisaPreencheOCabecalho)
{
    Executa("INSERT INTO korva_mat.modalidade_transporte VALUES (1, 'R', 'Rodoviário', 1), (2, 'A', 'Aéreo', 0)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 10, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal([](platform::ui::Form& f) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal&>(f);
            // If code A is not in the list the search is cancelled, so the header stays unfilled
            // and the expectations below fail.
            return pesquisa.Query.Locate(QStringLiteral("Código"), QStringLiteral("A")) ? platform::ui::mrOk
                                                                                        : platform::ui::mrCancel;
        });
        // The test does not put the header into edit itself, as the typed-modality test does, so
        // the click has to be able to write the chosen row as the window stands.
        d.Transporte->b_modalidadeClick();
        auto& c = d.CabecalhoNota();
        // The chosen row fills code, key and description together, giving the same key and
        // description as typing A in DBEdit17.
        EXPECT_EQ(c.FieldByName("CODIGO_MODALIDADE_TRANSPORTE")->AsString(), QStringLiteral("A"));
        EXPECT_EQ(c.FieldByName("ID_MODALIDADE_TRANSPORTE")->AsInteger(), 2);
        EXPECT_EQ(c.FieldByName("DESCRICAO_MODALIDADE_TRANSP")->AsString(), QStringLiteral("Aéreo"));
        c.Cancel();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join(u'|').toStdString();
}
