// The trip header read for the layout-T trip document: the interstate rule,
// the cargo total and the romaneios it refuses.
#include "src/integrations/trips/SQLViagemTrafegus.h"
#include "tests/integrations/IntegracoesFixture.h"

#include <nlohmann/json.hpp>

using namespace korva::integracoes::viagens;
using namespace teste_integracoes;

namespace {

// Seeds six romaneios around 501, the plain case with a carrier, an open status and invoices
// within one state. The others each vary a condition the header query must handle: 502 has a null
// status and an invoice to another state, 503 is cancelled, 504 has no invoice, 505 has no carrier
// and 506 belongs to company 2. Change a row here and the tables of expected results below change
// with it.
class ViagemTrafegusSQL : public IntegracoesFixture {
protected:
    void SetUp() override
    {
        IntegracoesFixture::SetUp();
        Executa("TRUNCATE korva_ven.romaneio, korva_mat.nota_saida, korva_ven.transportadora");
        Executa("INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, cgc) "
                "VALUES (9, 'TRANSPORTES SUL', 77, '12.345.678/0001-90')");
        Executa("INSERT INTO korva_ven.parametros (codigo_empresa, codigo_pgr_padrao) VALUES (1, 45)");
        // The null status of 502 is deliberate: in SQL a plain comparison such as situacao <> 'C'
        // yields null for it and would drop the row, while the tests expect 502 to be found.
        Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, situacao) "
                "VALUES (501, 1, 9, 'A'), (502, 1, 9, NULL), (503, 1, 9, 'C'), (504, 1, 9, 'A'), (505, 1, NULL, 'A'), "
                "(506, 2, 9, 'A')");
        // Invoices 1 to 3 give romaneio 501 its total, 1000.25 + 234.25 = 1234.50, and the null
        // value of the third must neither void the sum nor add to it. No row names 504, which
        // makes it the romaneio without invoices.
        Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, valor_total, uf, uf_dest) "
                "VALUES (1, 501, 1000.25, 'RS', 'RS'), (2, 501, 234.25, 'RS', 'RS'), (3, 501, NULL, 'RS', 'RS'), "
                "(4, 502, 10, 'RS', 'RS'), (5, 502, 20, 'RS', 'SC'), (6, 503, 10, 'RS', 'RS'), "
                "(7, 505, 10, 'RS', 'RS'), (8, 506, 10, 'SP', 'SP')");
    }
};

}  // namespace

TEST_F(ViagemTrafegusSQL, CabecalhoDoRomaneio)
{
    const auto linha = ConsultaViagemTrafegus(501, 1);
    // ASSERT rather than EXPECT, since the lines below dereference the optional and must not run
    // on an empty one.
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->cabecalho.codigoExterno, "501");
    // "1" because the three invoices of 501 all go from RS to RS; compare romaneio 502, which
    // gives "2".
    EXPECT_EQ(linha->cabecalho.tipoTransporte, "1");
    EXPECT_EQ(linha->cabecalho.codigoPgr, "45");
    EXPECT_EQ(linha->cabecalho.documentoTransportador, "12.345.678/0001-90");
    ASSERT_TRUE(linha->cabecalho.valorCarga);
    // Compared as text, so the scale counts as well: the query result keeps two decimals, whereas
    // the document built from it further down prints 1234.5.
    EXPECT_EQ(linha->cabecalho.valorCarga->ToString(), "1234.50");
    EXPECT_EQ(linha->razaoSocial, "TRANSPORTES SUL");
    EXPECT_EQ(linha->idEntidade, "77");
}

TEST_F(ViagemTrafegusSQL, RegraInterestadualEEmpresa)
{
    struct Caso {
        double romaneio, empresa;
        const char* tipo;  // nullptr: no row
    };
    // The same romaneio 506 stands here twice to separate the two meanings of the company
    // argument: 1 filters it out, 0 switches the filter off. For 502, invoice 4 stays in RS and
    // only invoice 5 goes to SC, so a single interstate invoice is enough to turn the whole trip
    // into type "2".
    const Caso casos[] = {
        {502, 1, "2"},      // one invoice to another state
        {503, 1, nullptr},  // cancelled
        {504, 1, nullptr},  // no outgoing invoice
        {505, 1, nullptr},  // no carrier
        {506, 1, nullptr},  // another company
        {506, 0, "1"},      // company 0 accepts any
    };
    for (const Caso& c : casos) {
        const auto linha = ConsultaViagemTrafegus(c.romaneio, c.empresa);
        if (!c.tipo) {
            EXPECT_FALSE(linha) << c.romaneio;
            continue;
        }
        // A missing row ends the whole test here, so the cases after it are not tried; the
        // streamed number tells which romaneio it was.
        ASSERT_TRUE(linha) << c.romaneio;
        EXPECT_EQ(linha->cabecalho.tipoTransporte, c.tipo) << c.romaneio;
    }
}

TEST_F(ViagemTrafegusSQL, MotoristaComOCpfDaSuaEntidade)
{
    // Emptying both tables guarantees that entity 89, named by the second employee below, does not
    // exist.
    Executa("TRUNCATE korva_ven.entidade, korva_rh.funcionario");
    Executa("INSERT INTO korva_ven.entidade (id_entidade, cpf_cnpj) VALUES (88, '123.456.789-00')");
    // JOAO points to a stored entity and ANA to one that is absent, so the pair checks that the
    // tax number is looked up through id_entidade and that a failed lookup still keeps the driver.
    Executa("INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (3, 'JOAO', 88), (4, 'ANA', 89)");
    Executa("UPDATE korva_ven.romaneio SET codigo_motorista = 3 WHERE sequencial_romaneio = 501");
    Executa("UPDATE korva_ven.romaneio SET codigo_motorista = 4 WHERE sequencial_romaneio = 502");

    const auto motoristas = ConsultaMotoristasTrafegus(501, 1);
    ASSERT_EQ(motoristas.size(), 1);
    EXPECT_EQ(motoristas[0].nome, "JOAO");
    EXPECT_EQ(motoristas[0].cpf, "123.456.789-00");
    // An employee without entity goes with an empty tax number; no driver, no row.
    const auto semEntidade = ConsultaMotoristasTrafegus(502, 0);
    ASSERT_EQ(semEntidade.size(), 1);
    EXPECT_TRUE(semEntidade[0].cpf.isEmpty());
    EXPECT_TRUE(ConsultaMotoristasTrafegus(504, 1).isEmpty());
    // Romaneio 501 does have a driver; the result is empty because it belongs to company 1 and not
    // 2.
    EXPECT_TRUE(ConsultaMotoristasTrafegus(501, 2).isEmpty());
}

TEST_F(ViagemTrafegusSQL, OrigemEhAEmpresaComAsCoordenadasDoClienteDeMesmoCnpj)
{
    Executa("DELETE FROM korva_fis.empresa WHERE codigo_empresa IN (71, 72)");
    // Company 72 has empty address fields and a tax number that no client inserted here shares,
    // which makes it the case without coordinates.
    Executa("INSERT INTO korva_fis.empresa (codigo_empresa, nome_fantasia, endereco, cep, numero, bairro, cidade, uf, cgc) "
            "VALUES (71, 'FRIGORIFICO', 'RUA A', '95000-000', '10', 'CENTRO', 'CAXIAS', 'RS', '11.111.111/0001-11'), "
            "(72, 'FILIAL', 'RUA B', '', '', '', 'SAO PAULO', 'SP', '22')");
    Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (601, 71), (602, 72)");
    // Client 6 is a decoy: its tax number 33 matches neither company, so its coordinates 1 and 2
    // must not turn up in any origin.
    Executa("INSERT INTO korva_fin.cliente (codigo_cliente, cgc, latitude, longitude) VALUES "
            "(5, '11.111.111/0001-11', '-29.1678', '-51.1794'), (6, '33', '1', '2')");

    const auto origem = ConsultaOrigemEmpresaTrafegus(601, 71);
    ASSERT_TRUE(origem);
    // Joining the nine fields in a fixed order lets one comparison catch a value that landed in
    // the wrong field, not just a missing one.
    const QStringList campos{origem->descricao, origem->logradouro, origem->cep,    origem->numero,  origem->bairro,
                             origem->cidade,    origem->estado,     origem->latitude, origem->longitude};
    EXPECT_EQ(campos.join("|").toStdString(), "FRIGORIFICO|RUA A|95000-000|10|CENTRO|CAXIAS|RS|-29.1678|-51.1794");
    // Without a client of the company's tax number the coordinates go empty.
    const auto filial = ConsultaOrigemEmpresaTrafegus(602, 0);
    ASSERT_TRUE(filial);
    EXPECT_EQ(filial->cidade, "SAO PAULO");
    EXPECT_TRUE(filial->latitude.isEmpty());
    // 602 exists but belongs to company 72, so asking for it as company 71 finds nothing.
    EXPECT_FALSE(ConsultaOrigemEmpresaTrafegus(602, 71));
}

namespace {

using Json = nlohmann::ordered_json;

// Romaneio 501 with two clients: 41 loads first and last (orders 1 and 5),
// 42 receives an order of client 44 at its delivery place; 43 is abroad.
// CT-e 801 (authorised) covers the invoices of 41; 802 (cancelled) the one of 42.
class LocaisViagemTrafegusSQL : public ViagemTrafegusSQL {
protected:
    void SetUp() override
    {
        // The parent must run first: the updates below change romaneio 501 and invoices 1 to 4,
        // which it inserts, and an update that matches no row would pass silently.
        ViagemTrafegusSQL::SetUp();
        // These tables are cleared by key and not truncated, so rows outside the listed ranges
        // stay. A new row added below needs its key covered here too, or it may collide with what
        // an earlier run left.
        Executa("DELETE FROM korva_ven.pedido WHERE sequencial_pedido BETWEEN 9001 AND 9009");
        Executa("DELETE FROM korva_fin.cliente WHERE codigo_cliente BETWEEN 41 AND 44");
        Executa("DELETE FROM korva_fin.cidade WHERE id_cidade IN (9010, 9011)");
        Executa("DELETE FROM korva_fin.local_entrega WHERE id_local_entrega = 9001");
        Executa("DELETE FROM korva_fis.cte_viagem_pedido WHERE id_cte_viagem IN (701, 702)");
        Executa("DELETE FROM korva_fis.cte_viagem WHERE id_cte_viagem IN (701, 702)");
        Executa("DELETE FROM korva_fis.cte WHERE id_cte IN (801, 802)");
        Executa("DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal BETWEEN 301 AND 304");
        Executa("DELETE FROM korva_fro.equipamento WHERE id_equipamento = 61");

        // The two municipality codes differ so that a test can tell whether a place took its city
        // from the client or from the delivery place.
        Executa("INSERT INTO korva_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
                "(9010, 'CAXIAS DO SUL', 'RS', '4305108'), (9011, 'PORTO ALEGRE', 'RS', '4314902')");
        // Client 41 carries the awkward text on purpose: accents, a name and a district over 30
        // characters, blanks around the street and number, a dash in the postal code and
        // coordinates with eight decimals. Client 43 is recognisable as foreign by its state 'EX'
        // and has no city.
        Executa("INSERT INTO korva_fin.cliente (codigo_cliente, nome_fantazia, cgc, endereco, numero, bairro, cep, uf, "
                "id_cidade, latitude, longitude) VALUES "
                "(41, 'AÇOUGUE SÃO JOÃO E CORAÇÕES DE OURO', '11.222.333/0001-44', ' RUA X ', ' 10', "
                "'BAIRRO DE NOME MUITO COMPRIDO QUE PASSA', '95000-100', 'RS', 9010, '-29.16781234', '-51.17941234'), "
                "(42, 'MERCADO SUL', '55', 'RUA DO CLIENTE', '1', 'CENTRO', '90000-000', 'RS', 9010, '1', '2'), "
                "(43, 'IMPORTADOR', '66', 'CALLE 1', '5', '', '', 'EX', NULL, '', ''), "
                "(44, 'COMPRADOR', '77', 'RUA Y', '3', '', '', 'RS', 9010, '', '')");
        Executa("INSERT INTO korva_fin.local_entrega (id_local_entrega, codigo_cliente, endereco, numero, bairro, cep, "
                "id_cidade, uf, latitude, longitude) VALUES "
                "(9001, 42, 'AV BRASIL', '200', 'NAVEGANTES', '90200-000', 9011, 'RS', '-30.0', '-51.2')");
        // Five orders become three places. 9001 and 9002 share client 41 and loading order 1, so
        // they merge; 9003 is the same client at order 5 and stays apart; 9004 is bought by 44 but
        // delivered to 42; 9005 goes abroad and drops out.
        Executa("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, codigo_cliente, "
                "codigo_cliente_remessa, id_local_entrega, ordem_carregamento) VALUES "
                "(9001, 1, 501, 41, NULL, NULL, 1), (9002, 1, 501, 41, NULL, NULL, 1), "
                "(9003, 1, 501, 41, NULL, NULL, 5), (9004, 1, 501, 44, 42, 9001, 3), "
                "(9005, 1, 501, 43, NULL, NULL, 2)");
        Executa("UPDATE korva_mat.nota_saida SET codigo_cliente = 41, sequencial_pedido = 9001, id_nota_fiscal = 301 "
                "WHERE sequencial_nota_saida = 1");
        Executa("UPDATE korva_mat.nota_saida SET codigo_cliente = 42, sequencial_pedido = 9004, id_nota_fiscal = 302 "
                "WHERE sequencial_nota_saida = 2");
        // This invoice has a null total in nota_saida, so any value shown for it later has to come
        // from its nota_fiscal row, 303.
        Executa("UPDATE korva_mat.nota_saida SET codigo_cliente = 41, sequencial_pedido = 9003, id_nota_fiscal = 303 "
                "WHERE sequencial_nota_saida = 3");
        // An invoice of another romaneio on the same CT-e stays out of this trip.
        Executa("UPDATE korva_mat.nota_saida SET codigo_cliente = 41, sequencial_pedido = 9001, id_nota_fiscal = 304 "
                "WHERE sequencial_nota_saida = 4");
        // The totals of 301 and 302 repeat those in nota_saida, but 303 has 99.90 where nota_saida
        // has null. It therefore shows up as 99.9 among the CT-e's invoices while the cargo total
        // remains 1234.50.
        Executa("INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total) VALUES "
                "(301, 1001, 1000.25), (302, 1002, 234.25), (303, 1003, 99.90), (304, 1004, 10)");
        Executa("INSERT INTO korva_fis.cte (id_cte, numero_documento, valor_prestacao_servico_total, situacao) VALUES "
                "(801, 55, 150.50, 'A'), (802, 56, 80, 'C')");
        Executa("INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (701, 801), (702, 802)");
        // Each link ties one nota_saida to a trip of a CT-e: 1, 3 and 4 reach CT-e 801 through
        // 701, and 2 reaches the cancelled 802 through 702.
        Executa("INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) "
                "VALUES (1, 701, 1), (2, 701, 3), (3, 701, 4), (4, 702, 2)");
        Executa("INSERT INTO korva_fro.equipamento (id_equipamento, id_bem, placa, uf_placa) "
                "VALUES (61, 1, 'ABC1D23', 'RS')");
        Executa("UPDATE korva_ven.romaneio SET codigo_veiculo = 61, polyline_roteirizador = 'x~y@z' "
                "WHERE sequencial_romaneio = 501");
    }
};

}  // namespace

TEST_F(LocaisViagemTrafegusSQL, UmLocalPorClienteOrdemEEnderecoForaOExterior)
{
    const auto locais = ConsultaLocaisEntregaTrafegus(501, 1);
    // Fatal on purpose, because the lines below index the list up to 2.
    ASSERT_EQ(locais.size(), 3);
    QStringList linhas;
    for (const auto& l : locais)
        linhas << QStringList{l.codigoCliente, l.local.descricao, l.local.logradouro, l.local.numero,
                              l.local.bairro,  l.local.cep,       l.local.cidade,     l.local.estado,
                              l.local.latitude, l.local.longitude}
                      .join('|');
    // Shows the clean-up applied to client 41. Accents go, name and district are cut to 30
    // characters (the district keeps the blank at its end), the street is trimmed and joined to
    // the trimmed number, yet the number field keeps its leading blank. The postal code loses its
    // dash, the city is the municipality code, and -29.16781234 shortens to -29.167812.
    const QString cliente41 = "41|ACOUGUE SAO JOAO E CORACOES DE|RUA X,10| 10|BAIRRO DE NOME MUITO COMPRIDO |95000100|"
                              "4305108|RS|-29.167812|-51.179412";
    EXPECT_EQ(linhas[0], cliente41);
    // The delivery place gives the whole address, the receiving client the name.
    EXPECT_EQ(linhas[1], "42|MERCADO SUL|AV BRASIL,200|200|NAVEGANTES|90200000|4314902|RS|-30.0|-51.2");
    EXPECT_EQ(linhas[2], cliente41);  // the same client on a second loading order
    EXPECT_TRUE(ConsultaLocaisEntregaTrafegus(501, 2).isEmpty());
    // Company 0 lifts the company filter here as it does in the header query.
    EXPECT_EQ(ConsultaLocaisEntregaTrafegus(501, 0).size(), 3);
}

TEST_F(LocaisViagemTrafegusSQL, ConhecimentosAutorizadosDoClienteComAsNotasDoRomaneio)
{
    const auto conhecimentos = ConsultaConhecimentosTrafegus(501, 1, "41");
    ASSERT_EQ(conhecimentos.size(), 1);
    EXPECT_EQ(conhecimentos[0].numero, "55");
    ASSERT_TRUE(conhecimentos[0].valor);
    // Normalized drops trailing zeros, so the check holds whatever scale the column returns:
    // 150.50 becomes 150.5.
    EXPECT_EQ(conhecimentos[0].valor->Normalized().ToString(), "150.5");
    ASSERT_EQ(conhecimentos[0].notas.size(), 2);  // not the other romaneio's 1004
    EXPECT_EQ(conhecimentos[0].notas[0].numero, "1001");
    // The order comes from the invoice's own nota_saida row, so two invoices under one CT-e can
    // name different orders.
    EXPECT_EQ(conhecimentos[0].notas[0].pedido, "9001");
    EXPECT_EQ(conhecimentos[0].notas[1].numero, "1003");
    EXPECT_EQ(conhecimentos[0].notas[1].pedido, "9003");
    // A cancelled CT-e is not the client's.
    EXPECT_TRUE(ConsultaConhecimentosTrafegus(501, 1, "42").isEmpty());
    EXPECT_TRUE(ConsultaConhecimentosTrafegus(501, 2, "41").isEmpty());

    // No client is passed here; the result is still CT-e 55 with its two invoices of this
    // romaneio, the one that covers client 41, who holds the highest loading order.
    const auto ultima = ConsultaConhecimentoUltimaEntregaTrafegus(501, 1);
    ASSERT_TRUE(ultima);
    EXPECT_EQ(ultima->numero, "55");
    EXPECT_EQ(ultima->notas.size(), 2);
    EXPECT_FALSE(ConsultaConhecimentoUltimaEntregaTrafegus(504, 1));  // no invoice
}

TEST_F(LocaisViagemTrafegusSQL, VeiculoECoordenadas)
{
    const auto veiculos = ConsultaVeiculosTrafegus(501, 1);
    ASSERT_EQ(veiculos.size(), 1);
    EXPECT_EQ(veiculos[0].placa, "ABC1D23");
    EXPECT_EQ(veiculos[0].ufPlaca, "RS");
    EXPECT_TRUE(ConsultaVeiculosTrafegus(502, 1).isEmpty());  // no vehicle
    EXPECT_EQ(ConsultaCoordenadasTrafegus(501, 1), "x~y@z");
    EXPECT_TRUE(ConsultaCoordenadasTrafegus(502, 1).isEmpty());
}

TEST_F(LocaisViagemTrafegusSQL, DocumentoDoRomaneio)
{
    // A fixed clock with an explicit -03:00 offset keeps the expected start time independent of
    // the machine's time zone.
    const QDateTime agora(QDate(2026, 3, 10), QTime(8, 0), Qt::OffsetFromUTC, -3 * 3600);
    const Json doc = Json::parse(DocumentoViagem(MontaDadosViagemTrafegus(501, 1, agora)).toStdString());
    const Json& viagem = doc["viagem"][0];
    EXPECT_EQ(viagem["viag_valor_carga"], "1234.5");
    // The plate's state is read by the vehicle query but does not appear in the document. Whole
    // objects are compared, and with ordered_json that includes the order of the keys.
    EXPECT_EQ(viagem["veiculos"], Json::parse(R"([{"placa":"ABC1D23"}])"));
    // Ten minutes after the given clock: 08:00 becomes 08:10.
    EXPECT_EQ(viagem["viag_previsao_inicio"], "2026-03-10T08:10:00.000-03:00");
    EXPECT_EQ(viagem["coordenadas"], "x~y@z");
    ASSERT_EQ(viagem["locais"].size(), 3u);
    EXPECT_EQ(viagem["locais"][0]["logradouro"], "RUA X,10");
    EXPECT_EQ(viagem["locais"][0]["conhecimentos"][0]["vlco_valor"], "150.5");
    EXPECT_EQ(viagem["locais"][0]["conhecimentos"][0]["notas_fiscais"][1],
              Json::parse(R"({"vnfi_numero":"1003","vnfi_pedido":"9003","vnfi_valor":"99.9"})"));
    // Client 42 has only the cancelled CT-e, and the key is then left out altogether instead of
    // holding an empty list.
    EXPECT_FALSE(viagem["locais"][1].contains("conhecimentos"));
    // The destination is the first place, its street alone, its CT-e's invoices under "conhecimentos".
    const Json& destino = viagem["destino"];
    EXPECT_EQ(destino["logradouro"], "RUA X");
    EXPECT_EQ(destino["cida_descricao_ibge"], "4305108");
    // Checked fatally first, because operator[] on a const Json must not be given a key that is
    // absent.
    ASSERT_TRUE(destino.contains("conhecimentos"));
    EXPECT_EQ(destino["conhecimentos"][0]["conhecimentos"].size(), 2u);
    EXPECT_FALSE(destino["conhecimentos"][0].contains("notas_fiscais"));
}

TEST_F(LocaisViagemTrafegusSQL, RomaneioSemLocaisNemConhecimento)
{
    // 506: an invoice without CT-e and no order: no place, the destination empty and without CT-e.
    const Json doc =
        Json::parse(DocumentoViagem(MontaDadosViagemTrafegus(506, 2, QDateTime::currentDateTime())).toStdString());
    const Json& viagem = doc["viagem"][0];
    EXPECT_EQ(viagem["viag_codigo_externo"], "506");
    EXPECT_TRUE(viagem["locais"].empty());
    EXPECT_EQ(viagem["destino"]["logradouro"], "");
    EXPECT_FALSE(viagem["destino"].contains("conhecimentos"));
    // Without vehicles the key stays, as an empty array and not null.
    EXPECT_EQ(viagem["veiculos"], Json::array());
}
