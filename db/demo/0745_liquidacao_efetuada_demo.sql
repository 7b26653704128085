-- A settlement already executed through the server's routines: title
-- 'NF 7450/1' of client 91001, 800.00, received in cash (kind 9334) on the
-- receiving account 9331, settled by the settlement routine, so it has left
-- the open titles and shows its receipt.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice,
                                      valor, valor_recebido, data_emissao, data_vencimento_original, data_vencimento,
                                      origem, manual, situacao_aprovacao, usuario_criacao, data_criacao)
     VALUES (92745, 'NF 7450/1', 1, 1, 91001, '93101', 1, 1, 800.00, 0, current_date - 20, current_date - 5,
             current_date - 5, 'F', 0, 'A', 'SUPERVISOR', current_date - 20)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 92745) THEN
        RETURN;
    END IF;
    INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa,
                                                codigo_empresa_local, sequencial_conta_corrente, data_baixa,
                                                codigo_indice, tc_valor)
         VALUES (92745, 'DEMO', current_date - 1, 1, 1, 9331, current_date - 1, 1, 1);
    INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                    sequencial_titulo_receber, valor_bruto, valor_liquido)
         VALUES (92745, 92745, 92745, 800.00, 800.00);
    INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor)
         VALUES (92745, 92745, 9334, 800.00);
    CALL pkg_transacao_liquidacao.liquidacao_titulos(92745, 1, 1, NULL);
END;
$$;
