/*
 * Gives each test a fixed set of CT-e documents, insurance rows, a trip and invoices, loaded on
 * top of the data of the base fixture. SetUp empties the tables concerned, fills them in one
 * script and then puts the chosen CT-e ids under key 15 through ListaChave. Tests reach the
 * documents through that key, and can call ListaChave themselves to choose other ids or another
 * key. The ids are fixed, so a test can name a row directly.
 */
#pragma once

#include "src/foundation/data/ClausulaIn.h"
#include "tests/edocs/EDocFixture.h"

namespace teste_edoc {

// EDocFixture plus company 1's CT-e, all under key 15 and closed unless said:
// 601 number 12 authorised; 602 number 13 typed; 603 number 14 in
// processing of a manual category; 604 number 15 typed but open; 605 number
// 16 typed on paper (species "CT"); 606 number 17 in processing; 607 number
// 18 typed, issued outside the system. Trip 801 carries CT-e 608 (number
// 19, typed) and the invoice of romaneio 700; romaneio 701 has no trip.
class CTeFixture : public EDocFixture {
protected:
    // The base set-up has to run first: it prepares what this script builds on, and these rows
    // come on top of it.
    void SetUp() override
    {
        EDocFixture::SetUp();
        // The CASCADE also empties tables that refer to the ones named. CT-e 608 names trip 801
        // before the trip's row is inserted, so the order of the statements works only while no
        // foreign key checks that column at once. Of the three insurance rows of 601, only
        // 0601AVERB has both responsavel_seguro 4 and situacao_averbacao 'A'; the other two each
        // differ in one of them.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.categoria_cte, korva_fis.cte_viagem, korva_fis.cte_viagem_pedido,
         korva_fis.cte_veiculo, korva_fis.cte_seguro, korva_fis.cte_carta_frete, korva_mat.nota_entrada CASCADE;
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_emitido_fora_sistema, documento_manual) VALUES
    (1, 'Normal', 0, 0), (2, 'Manual', 0, 1), (3, 'Fora do sistema', 1, 0);
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, especie, data_emissao, valor_prestacao_servico_total,
                           valor_total_carga, chave_acesso, situacao, codigo_empresa, id_categoria_cte, tipo_cte,
                           forma_emissao, fechado, numero_protocolo, data_autorizacao, id_cte_viagem) VALUES
    (601, 12, 1, 'CTe', DATE '2024-05-09', 1234.5, 98765.43, '35240599888777000166570010000000121000006019', 'A', 1, 1,
     0, 1, 1, '135240000099999', TIMESTAMP '2024-05-09 16:00:00', NULL),
    (602, 13, 1, 'CTe', DATE '2024-05-10', 100, 1000, NULL, 'D', 1, 1, 0, 1, 1, NULL, NULL, NULL),
    (603, 14, 1, 'CTe', DATE '2024-05-10', 100, 1000, NULL, 'P', 1, 2, 0, 1, 1, NULL, NULL, NULL),
    (604, 15, 1, 'CTe', DATE '2024-05-10', 100, 1000, NULL, 'D', 1, 1, 0, 1, 0, NULL, NULL, NULL),
    (605, 16, 1, 'CT', DATE '2024-05-10', 100, 1000, NULL, 'D', 1, 1, 0, 1, 1, NULL, NULL, NULL),
    (606, 17, 1, 'CTe', DATE '2024-05-10', 100, 1000, NULL, 'P', 1, 1, 1, 1, 1, NULL, NULL, NULL),
    (607, 18, 1, 'CTe', DATE '2024-05-10', 100, 1000, NULL, 'D', 1, 3, 0, 1, 1, NULL, NULL, NULL),
    (608, 19, 1, 'CTe', DATE '2024-05-10', 300, 3000, NULL, 'D', 1, 1, 0, 1, 1, NULL, NULL, 801);
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, situacao_averbacao, numero_averbacao) VALUES
    (1, 601, 0, 'A', 'OUTRO'), (2, 601, 4, 'A', '0601AVERB'), (3, 601, 4, 'C', 'SEGUNDA');
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (801, DATE '2024-05-10');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   numero_documento, serie, data_emissao, valor_total, nome_destinatario) VALUES
    (510, 0, 'A', 1, 1, '1', 345, '1', DATE '2024-05-10', 10, 'Cliente do romaneio'),
    (511, 0, 'D', 1, 1, '1', 346, '1', DATE '2024-05-10', 10, 'Cliente do romaneio'),
    (512, 0, 'D', 1, 1, '1', 347, '1', DATE '2024-05-10', 10, 'Outro romaneio');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio)
VALUES (910, 345, 1, 510, 700), (911, 346, 1, 511, 700), (912, 347, 1, 512, 701);
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES (1, 801, 910);
)SQL"));
        // CT-e 608 is left out of the list, so it is reached through its trip or by a list of the
        // test's own.
        ListaChave(15, {601, 602, 603, 604, 605, 606, 607});
    }

    // Clearing comes before inserting, so a second call with the same key replaces the list
    // instead of adding to it, and an empty list leaves the key without ids. The cast to double is
    // exact for an int.
    void ListaChave(int chave, std::initializer_list<int> ids)
    {
        korva::LimpaClausulaIn(chave);
        for (int id : ids)
            korva::InsereClausulaIn(chave, double(id));
    }
};

}  // namespace teste_edoc
