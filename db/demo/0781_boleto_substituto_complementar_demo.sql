-- Substitute and complementary boletos: the bank-withdrawal instruction of
-- company 1, given to the open title NF 7001/1, which has a stored boleto; a
-- credit-bureau batch still open (remittance 15) beside the closed one.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          tipo_modificacao, complemento, visivel_titulo_receber, atualiza_titulo,
                                          necessita_aprovacao)
     VALUES (9109, 'Pedido de baixa (retirada do banco)', NULL, NULL, NULL, 0, 1, 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_ven.parametros SET codigo_instrucao_cancelamento = 9109 WHERE codigo_empresa = 1;
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                        codigo_instrucao_cobranca, data, data_criacao, usuario_criacao, complemento)
     VALUES (91109, 91001, 9109, current_date - 1, current_date - 1, 'SUPERVISOR', '.')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
                                             boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto,
                                             justificativa)
     VALUES (91109, 91001, 'boleto_NF_7001_1.pdf', convert_to('%PDF-1.4 boleto de demonstração', 'UTF8'),
             'SUPERVISOR', current_date - 15, 'A', 4500.00, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento)
     VALUES (91109, 15, NULL, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado,
                                         codigo_empresa, numero_titulo, numero_titulo_banco, data_emissao,
                                         data_vencimento, data_base, valor_boleto, id_especie_cobranca)
     VALUES (91109, 91109, 'B', 1, 'PEFIN 7001', '00091109', current_date, current_date + 10, current_date,
             4612.50, 91)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,
                                                   sequencial_titulo_receber)
     VALUES (91109, 91109, 91001)
ON CONFLICT DO NOTHING;
-- The conversion sequences start above the conversions already in the demo.
SELECT setval('korva_fin.sq_item_conversao_receber',
              (SELECT coalesce(max(sequencial_item_conversao), 0) + 1 FROM korva_fin.item_conversao_receber)::bigint,
              false);
DO $$
BEGIN
    PERFORM setval('korva_fin.sq_conversao_receber',
                   (SELECT coalesce(max(sequencial_conversao), 0) + 1 FROM korva_fin.item_conversao_receber)::bigint, false);
END
$$;
