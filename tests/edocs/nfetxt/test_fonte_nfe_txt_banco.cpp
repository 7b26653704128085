// The incoming invoice the company issues itself, from its tables to the
// NF-e text: the header and item queries through the generator.
#include "src/edocs/api/GeracaoNFeTXT.h"
#include "src/edocs/nfetxt/FonteNFeTXTBanco.h"
#include "src/edocs/nfetxt/U_NFe.h"
#include "src/edocs/nfetxt/U_NFe_Msg.h"

#include "platform/core/Exceptions.h"
#include "platform/report/Report.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "tests/foundation/BancoDeTeste.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>

#include <variant>

using namespace korva::edoc::nfetxt;

namespace {

const QString CR = QString(QChar(13));

// Invoice 7101 of supplier 91 (entity 81, registered postal code) with two
// items: the first without any tax situation; 7102 of supplier 92, whose
// entity's postal code is not registered; 7199 does not exist.
class FonteNFeTXTBancoTest : public BancoDeTeste {
protected:
    void SetUp() override
    {
        BancoDeTeste::SetUp();
        for (const QString& comando : QString(R"SQL(
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9001, 'SÃO PAULO', 'SP', '3550308'),
       (9002, 'CAMPINAS', 'SP', '3509502');
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('01000000', 9001), ('13000000', 9002);
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, tipo_pessoa, endereco, numero,
       bairro, cep, fone, inscricao_estadual) VALUES
       (71, 'Frigorífico Emitente Ltda', 'Emitente', '99.888.777/0001-66', 'SP', 'J', 'Rua das Carnes', NULL,
        'Centro', '01000000', '(11) 3333-4444', '123.456.789.110');
INSERT INTO korva_ven.parametros (codigo_empresa, versao_xml_nfe, identificacao_ambiente_nfe, tipo_emissor)
       VALUES (71, ' 1.10 ', 2, 2);
INSERT INTO korva_ven.entidade (id_entidade, tipo_entidade, cpf_cnpj, nome, uf, logradouro, numero_endereco, bairro,
       cep, fone, inscricao_estadual) VALUES
       (81, 'F', '123.456.789-01', 'José Produtor', 'SP', 'Estrada Velha', '', 'Rural', '13000000', NULL, NULL),
       (82, 'J', '11.222.333/0001-44', 'Sem CEP Ltda', 'SP', 'Rua X', '1', 'B', '99999999', NULL, '1');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (91, 'José', 81), (92, 'Sem CEP', 82);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra p/ industrialização');
INSERT INTO korva_mat.material (codigo_material, nome) VALUES (501, 'Sal grosso');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
       especie, data_emissao, data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_total,
       tipo_frete, observacoes, observacoes_adicionais) VALUES
       (7101, 71, 91, 321, '1', 'NFE', DATE '2026-11-05', DATE '2026-11-06', 150.00, 0, 5.00, 0, 155.00, 'C',
        E'linha1\r\nlinha2', 'Adicional'),
       (7102, 71, 92, 322, '1', 'NFE', DATE '2026-11-05', NULL, 10.00, 0, 0, 0, 10.00, 'F', NULL, NULL);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
       codigo_natureza_operacao, unidade_entrada, quantidade, valor_unitario, valor_total, quantidade_und,
       codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe,
       situacao_tributaria_pis, situacao_tributaria_cofins) VALUES
       (1, 7101, 501, 1101, 'KG', 10, 10, 100.00, 2, NULL, NULL, NULL, NULL, NULL, NULL),
       (2, 7101, 501, 1101, 'KG', 5, 10, 50.00, 1, '000', 50.00, 12, 6.00, '01', '01'))SQL").split(";\n"))
            Executa(comando);
    }

    QTemporaryDir pasta_;
};

// The conference print as laid out: the texts of every page.
class SaidaTeste : public korva::edoc::comprovantes::SaidaRelatorio {
public:
    void Envia(platform::report::Report& r, bool visualiza, QObject*) override
    {
        visualizacoes << visualiza;
        for (int i = 0; i < r.PageCount(); ++i)
            for (const auto& item : r.LaidOut(i).items)
                if (const auto* t = std::get_if<platform::report::TextItem>(&item.content))
                    textos << t->text;
    }
    QList<bool> visualizacoes;
    QStringList textos;
};

}  // namespace

// The web addresses the window hands to the desktop, kept instead of opened.
class EnderecosAbertos : public QObject {
    Q_OBJECT
public:
    EnderecosAbertos() { QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "Abre"); }
    ~EnderecosAbertos() override { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); }
    QStringList enderecos;
public slots:
    void Abre(const QUrl& url) { enderecos << url.toString(); }
};

namespace {

// Invoice 7101 with its NF-e record 601 (payment in instalments, freight by
// the issuer, recipient entity 81), the company's conference print and the
// web emitter at 192.168.0.10:8080.
class ConferenciaNFeTXTTest : public FonteNFeTXTBancoTest {
protected:
    void SetUp() override
    {
        FonteNFeTXTBancoTest::SetUp();
        for (const QString& comando : QString(R"SQL(
CALL pkg_korva.set_empresa(71);
SELECT set_config('korva.agora', '2026-11-06 14:35:20', false);
UPDATE korva_fis.empresa SET cidade = 'São Paulo' WHERE codigo_empresa = 71;
UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 1, ip_nfe = ' 192.168.0.10 ', porta_nfe = ' 8080 ';
UPDATE korva_ven.entidade SET numero_endereco = '12' WHERE id_entidade = 81;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, numero_documento, serie,
       data_emissao, id_entidade_destino, forma_pagamento, modalidade_frete, valor_total) VALUES
       (601, 71, '0', 321, '1', DATE '2026-11-05', 81, 1, 0, 155.00);
UPDATE korva_mat.nota_entrada SET id_nota_fiscal = 601 WHERE sequencial_nota_entrada = 7101)SQL").split(";\n"))
            Executa(comando);
        janela_.SaidaConferencia = &saida_;
    }

    SaidaTeste saida_;
    TF_NFe janela_;
};

const QString kPergunta = "NF-e(s) gerada(s) com sucesso!" + CR + "Deseja transmití-la(s)?";

}  // namespace

TEST_F(ConferenciaNFeTXTTest, EmissorWebMostraAConferenciaEAbreOEmissorNoSim)
{
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
    platform::ui::testing::ScriptedDialogs dialogos;
    dialogos->Answer(platform::ui::mrYes);
    EnderecosAbertos abertos;
    janela_.gerarNFe({7101}, 1, "ES", -1, 1);
    ASSERT_EQ(saida_.visualizacoes, QList<bool>{true});  // on the screen
    for (const char* texto : {"Emitente", "Rua das Carnes Centro", "01000000 São Paulo SP", "FONE: (11) 3333-4444",
                              "99.888.777/0001-66", "PAGAMENTO A PRAZO", "00000601", "321", "2", "José Produtor",
                              "Estrada Velha,12", "123.456.789-01", "05/11/2026", "14:35", "1", "155,00"})
        EXPECT_TRUE(saida_.textos.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_EQ(dialogos->Texts(), QStringList{kPergunta});
    EXPECT_EQ(abertos.enderecos, QStringList{"http://192.168.0.10:8080/korva-nfe/"});
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 2"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada"), "0");
}

TEST_F(ConferenciaNFeTXTTest, PerguntaDeTransmissao)
{
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
    const struct {
        platform::ui::ModalResult resposta;
        const char* ip;
        const char* porta;
        QStringList mensagens;
    } casos[] = {
        {platform::ui::mrNo, "192.168.0.10", "8080", {kPergunta}},
        // A setting that is no host or port opens nothing.
        {platform::ui::mrYes, "evil.example/x?y=", "8080", {kPergunta, "O endereço do emissor web da NF-e não é válido"}},
        {platform::ui::mrYes, "192.168.0.10", "80/../x", {kPergunta, "O endereço do emissor web da NF-e não é válido"}},
    };
    for (const auto& c : casos) {
        Executa(QString("UPDATE korva_ven.parametros SET ip_nfe = '%1', porta_nfe = '%2'").arg(c.ip, c.porta));
        platform::ui::testing::ScriptedDialogs dialogos;
        dialogos->Answer(c.resposta);
        EnderecosAbertos abertos;
        TF_NFe janela;
        janela.SaidaConferencia = &saida_;
        janela.gerarNFe({7101}, 1, "ES", -1, 1);
        ASSERT_EQ(dialogos->Texts().size(), c.mensagens.size()) << c.ip;
        for (int i = 0; i < c.mensagens.size(); ++i)
            EXPECT_TRUE(dialogos->Texts()[i].startsWith(c.mensagens[i])) << dialogos->Texts()[i].toStdString();
        EXPECT_TRUE(abertos.enderecos.isEmpty()) << c.ip;
    }
}

TEST_F(ConferenciaNFeTXTTest, ConferenciaSoNoModoInterativoESemPerguntaNoEmissorDeArquivo)
{
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "'");
    {
        // The text-file emitter: the file's message, then the print; no question.
        platform::ui::testing::ScriptedDialogs dialogos;
        EnderecosAbertos abertos;
        janela_.gerarNFe({7101}, 1, "ES", -1, 1);
        EXPECT_EQ(saida_.visualizacoes, QList<bool>{true});
        ASSERT_EQ(dialogos->Texts().size(), 1);
        EXPECT_TRUE(dialogos->Texts().first().startsWith("Arquivo NFe_321-321_"));
        EXPECT_TRUE(abertos.enderecos.isEmpty());
    }
    {
        // Not interactive, or the company without the print: nothing printed.
        platform::ui::testing::ScriptedDialogs dialogos;
        saida_.visualizacoes.clear();
        Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
        TF_NFe janela;
        janela.SaidaConferencia = &saida_;
        janela.gerarNFe({7101}, 1, "ES", -1, 2);
        Executa("UPDATE korva_ven.parametros SET imprime_danfe_conferencia = 0");
        janela.gerarNFe({7101}, 1, "ES", -1, 1);
        EXPECT_TRUE(saida_.visualizacoes.isEmpty());
        EXPECT_TRUE(dialogos->Texts().isEmpty());
    }
}

TEST_F(ConferenciaNFeTXTTest, NotaSemRegistroNFeNaoTemConferenciaNemPergunta)
{
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1");
    Executa("UPDATE korva_mat.nota_entrada SET id_nota_fiscal = NULL");
    platform::ui::testing::ScriptedDialogs dialogos;
    janela_.gerarNFe({7101}, 1, "ES", -1, 1);
    EXPECT_TRUE(saida_.visualizacoes.isEmpty());
    EXPECT_TRUE(dialogos->Texts().isEmpty());
}

TEST_F(FonteNFeTXTBancoTest, NotaEmitidaPelaEmpresaViraTextoEAsSemCEPSaoListadas)
{
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    const auto r = gerador.Gera({7101, 7102, 7199}, "ES", -1, emissor, "POSTGRES",
                                QDateTime(QDate(2026, 11, 6), QTime(10, 0)));
    ASSERT_EQ(r.arquivo, "NFe_321-321_POSTGRES_06112026100000.txt");
    QFile f(QDir(pasta_.path()).filePath(r.arquivo));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(f.readAll());
    const QString chave = Valor("SELECT korva_mat.chave_acesso_nfe(7101, 'E')");
    const QStringList linhas = texto.split(CR);
    EXPECT_EQ(linhas.value(0), "NOTA FISCAL|1|");
    EXPECT_EQ(linhas.value(1), "A|1.10|NFe" + chave + "|");
    EXPECT_EQ(linhas.value(2), "B|35|000007101|Compra p/ industrializacao|0|55|1|321|2026-11-05|2026-11-06|0|3550308|1|1|"
                                   + chave.right(1) + "|2|1|3| |");
    EXPECT_EQ(linhas.value(3), "C|Frigorifico Emitente Ltda|Emitente|123456789110| | | |");
    EXPECT_EQ(linhas.value(4), "C02|99888777000166|");
    EXPECT_EQ(linhas.value(5), "C05|Rua das Carnes|SN| |Centro|3550308|Sao Paulo|SP|01000000|1058|BRASIL|1133334444|");
    EXPECT_EQ(linhas.value(6), "E|Jose Produtor|ISENTO| |");
    EXPECT_EQ(linhas.value(7), "E03|12345678901|");
    EXPECT_EQ(linhas.value(8), "E05|Estrada Velha|SN| |Rural|3509502|Campinas|SP|13000000|1058|BRASIL| |");
    // The item without situations: ICMS 40 (N06), no IPI group, PIS and COFINS 07 (04).
    EXPECT_TRUE(texto.contains("H|1| |" + CR + "I|501| |Sal grosso| | | |1101|KG|10.0000|10.0000|100.00| |KG|10.0000|10.0000| | | |"
                               + CR + "M|" + CR + "N|" + CR + "N06|0|40|" + CR + "Q|" + CR + "Q04|07|" + CR + "S|" + CR
                               + "S04|07|" + CR + "H|2|"));
    EXPECT_TRUE(texto.contains("N02|0|00|3|50.00|12.00|6.00|" + CR + "Q|" + CR + "Q02|01|0.00|0.00|0.00|" + CR + "R|"));
    EXPECT_TRUE(texto.contains("W02|50.00|6.00|0.00|0.00|150.00|5.00| |0.00| |0.00|0.00|0.00|0.00|155.00|" + CR
                               + "X|0|" + CR + "X03| | | | | |" + CR + "X05||" + CR + "X18| | | |" + CR
                               + "X26|3| | | | | |" + CR + "Z| |Adicional. linha1linha2|" + CR));
    EXPECT_FALSE(texto.contains("Y|"));
    EXPECT_TRUE(Valor("SELECT nfe FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 7101")
                    .startsWith("NOTA FISCAL|1|" + CR + "A|"));
    // 7102 (postal code not registered) is listed, 7199 (missing) is not.
    ASSERT_EQ(r.naoGeradas.size(), 1);
    EXPECT_EQ(r.naoGeradas.first().sequencial, "7102");
    EXPECT_EQ(r.naoGeradas.first().destinatario, "82 - Sem CEP Ltda");
    // Key 1 keeps the requested invoices.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 1"), "3");
}

TEST_F(FonteNFeTXTBancoTest, TipoSemConsultaFalhaAoSelecionarAsNotas)
{
    FonteNFeTXTBanco fonte(banco_);
    GeradorNFeTXT gerador(banco_, fonte);
    ConfiguracaoEmissor emissor{pasta_.path(), 2, 2};
    try {
        gerador.Gera({7101}, "FE", -1, emissor, "POSTGRES", QDateTime::currentDateTime());
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(" - Erro ao selecionar os dados da(s) nota(s): " + CR));
    }
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
}

TEST_F(FonteNFeTXTBancoTest, JanelaGeraOArquivoEMostraAsNotasNaoGeradas)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "' WHERE codigo_empresa = 71");
    platform::ui::testing::ScriptedDialogs dialogos;
    QStringList grade;
    QString dica;
    dialogos->AnswerModal<TF_NFe_Msg>([&](TF_NFe_Msg& msg) {
        for (int c = 0; c < 3; ++c)
            grade << msg.Grade()->item(0, c)->text();
        msg.BitBtn_DicaClick();
        dica = msg.BotaoDica()->text() + QString::number(msg.height());
        msg.BitBtn_DicaClick();
        dica += "/" + msg.BotaoDica()->text() + QString::number(msg.height());
        return platform::ui::mrOk;
    });
    TF_NFe janela;
    janela.gerarNFe({7101, 7102, 7199}, 3, "ES", -1, 2);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().first().startsWith("Arquivo NFe_321-321_"));
    EXPECT_TRUE(dialogos->Texts().first().endsWith(" gerado com sucesso!" + CR + "Salvo em: " + pasta_.path()));
    EXPECT_EQ(grade, (QStringList{"Nota: 000000322", "Série: 001", "Destinatário: 82 - Sem CEP Ltda"}));
    EXPECT_EQ(dica, "Dica <<370/Dica >>233");
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(janela.Rotulo(0)->text(), "Buscando dados das Notas Fiscais");
    for (int passo = 0; passo < 3; ++passo) {
        EXPECT_FALSE(janela.Rotulo(passo)->isHidden()) << passo;
        EXPECT_FALSE(janela.Rotulo(passo)->font().bold()) << passo;
    }
    EXPECT_EQ(janela.Progresso()->maximum(), 3);
    EXPECT_EQ(janela.Progresso()->value(), 1);  // one invoice read
    // Key 2 is emptied at the end; key 1 keeps the request.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 2"), "0");
    EXPECT_EQ(Valor("SELECT count(*) FROM korva.clausula_in WHERE chave = 1"), "3");
}

TEST_F(FonteNFeTXTBancoTest, JanelaComEmissorWebNaoGravaNada)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET tipo_emissor = 1, pasta_destino_nfe = '" + pasta_.path() + "'");
    platform::ui::testing::ScriptedDialogs dialogos;
    TF_NFe janela;
    janela.gerarNFe({7101}, 1, "ES", -1, 2);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada"), "0");
    EXPECT_EQ(janela.Rotulo(0)->text(), "Buscando dados da Nota Fiscal");
    EXPECT_EQ(janela.Progresso()->value(), 0);  // the web emitter reads nothing per invoice
}

// No header rows (7102's postal code is not registered): the window stays at
// the search step, writes nothing and lists the invoice.
TEST_F(FonteNFeTXTBancoTest, JanelaSemNotasParaMontarFicaNaBusca)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "'");
    platform::ui::testing::ScriptedDialogs dialogos;
    QStringList listadas;
    dialogos->AnswerModal<TF_NFe_Msg>([&](TF_NFe_Msg& msg) {
        listadas << msg.Grade()->item(0, 0)->text();
        return platform::ui::mrOk;
    });
    TF_NFe janela;
    janela.gerarNFe({7102}, 1, "ES", -1, 1);
    EXPECT_EQ(listadas, QStringList{"Nota: 000000322"});
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(QDir(pasta_.path()).isEmpty());
    EXPECT_FALSE(janela.Rotulo(0)->isHidden());
    EXPECT_TRUE(janela.Rotulo(0)->font().bold());
    EXPECT_TRUE(janela.Rotulo(1)->isHidden());
    EXPECT_TRUE(janela.Rotulo(2)->isHidden());
}

TEST_F(FonteNFeTXTBancoTest, ListasDeEntradaGeramPelaInterfaceRegistrada)
{
    Executa("CALL pkg_korva.set_empresa(71)");
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = '" + pasta_.path() + "' WHERE codigo_empresa = 71");
    platform::ui::testing::ScriptedDialogs dialogos;
    korva::edoc::GeracaoNFeTXTRegistrada().gerarNFe(nullptr, {7101}, 1, "ES", -1, 1);
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 7101"), "1");
    // A folder that is not there: the save message reaches the caller, nothing is kept.
    Executa("UPDATE korva_ven.parametros SET pasta_destino_nfe = 'pasta/relativa' WHERE codigo_empresa = 71");
    Executa("DELETE FROM korva_mat.arquivo_texto_nfe_entrada");
    try {
        korva::edoc::GeracaoNFeTXTRegistrada().gerarNFe(nullptr, {7101}, 1, "ES", -1, 1);
        FAIL() << "sem erro";
    } catch (const platform::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(" - Erro ao salvar o arquivo: NFe_321-321_")) << e.Message().toStdString();
    }
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.arquivo_texto_nfe_entrada"), "0");
}

#include "test_fonte_nfe_txt_banco.moc"
