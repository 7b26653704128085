-- Receipt kinds of a settlement of titles receivable: a kind of every
-- letter, the account a bank receipt goes to, and the company's receipt
-- parameters (offset kind, species of conversion titles and promissory notes,
-- the receipt history).

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (9331, 'CV', 'Título de Conversão'), (9332, 'NP', 'Nota Promissória')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, receber, tipo, recebimento_graos,
                                  exibir_alerta_adiantamento) VALUES
    (9331, 'Depósito em banco', 0, 1, 'B', NULL, 1),
    (9332, 'Cheques', 0, 1, 'C', NULL, 1),
    (9333, 'Cancelamento', 0, 1, 'N', NULL, 0),
    (9334, 'Dinheiro', 0, 1, 'D', 0, 1),
    (9335, 'Recebimento em grãos', 0, 1, 'D', 1, 0),
    (9336, 'Desconto em folha', 0, 1, 'F', NULL, 0),
    (9337, 'Conversão em títulos', 0, 1, 'V', NULL, 0),
    (9338, 'Notas promissórias', 0, 1, 'P', NULL, 0),
    (9339, 'Comprovante de retenção', 0, 1, 'R', NULL, 0),
    (9340, 'Compensação com títulos a pagar', 0, 1, 'CD', NULL, 0),
    (9341, 'Boleto Sicredi (não para cobrança Itaú)', 0, 1, 'B', NULL, 0)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

-- Kind 9341 is not offered for titles collected through Itaú.
INSERT INTO korva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (341, 'Itaú Unibanco', 0)
ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
VALUES (91, 'Cobrança Itaú', 'CO', 341, 0.033, 2)
ON CONFLICT (id_especie_cobranca) DO NOTHING;
INSERT INTO korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (9341, 91)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9331, 341, '1501')
ON CONFLICT (sequencial_agencia) DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,
                                      ativa, codigo_indice) VALUES
    (9331, 9331, 1, '33100', 'Itaú Recebimentos', 'S', 1)
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;

INSERT INTO korva_fin.tipo_baixa_conta_default (codigo_tipo_baixa, codigo_empresa, sequencial_conta_corrente,
                                                codigo_historico_bancario)
SELECT 9331, 1, 9331, 8702
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.tipo_baixa_conta_default WHERE codigo_tipo_baixa = 9331);

INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_ven.parametros SET tipo_baixa_compen_dev_receber = 9340 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros SET especie_titulo_conversao = 9331, especie_titulo_promissoria = 9332
 WHERE codigo_empresa = 1;
UPDATE korva_fis.empresa SET codigo_historico_recebimento = 8701
 WHERE codigo_empresa = 1 AND codigo_historico_recebimento IS NULL;
UPDATE korva.config_korva SET gera_doc_sequencial_bancario = coalesce(gera_doc_sequencial_bancario, 0);
