-- An offset executed through the settlement routine: title 'NF 7630/1' of
-- client 91001 (also supplier 7571), 450.00, settled by the offset kind 9340
-- against title payable 'FA-7630' (450.00), picked in list 99; both leave
-- the open titles and the settlement keeps its payment transaction.
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local,
                                      codigo_cliente, codigo_empenho, sequencial_especie_titulo, codigo_indice,
                                      valor, valor_recebido, data_emissao, data_vencimento_original, data_vencimento,
                                      origem, manual, situacao_aprovacao, usuario_criacao, data_criacao)
     VALUES (92763, 'NF 7630/1', 1, 1, 91001, '93101', 1, 1, 450.00, 0, current_date - 15, current_date - 2,
             current_date - 2, 'F', 0, 'A', 'SUPERVISOR', current_date - 15)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_fornecedor, codigo_empresa,
                                    codigo_empresa_local, codigo_indice, valor, valor_pago, data_emissao, data_vencimento)
VALUES (7630, 'FA-7630', 7571, 1, 1, 1, 450.00, 0, current_date - 20, current_date + 10)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

DO $$
BEGIN
    IF EXISTS (SELECT 1 FROM korva_fin.transacao_liquidacao WHERE id_transacao_liquidacao = 92763) THEN
        RETURN;
    END IF;
    INSERT INTO korva_fin.transacao_liquidacao (id_transacao_liquidacao, usuario, data, codigo_empresa,
                                                codigo_empresa_local, data_baixa, codigo_indice, tc_valor)
         VALUES (92763, 'DEMO', current_date - 1, 1, 1, current_date - 1, 1, 1);
    INSERT INTO korva_fin.transacao_titulo_receber (id_transacao_titulo_receber, id_transacao_liquidacao,
                                                    sequencial_titulo_receber, valor_bruto, valor_liquido)
         VALUES (92763, 92763, 92763, 450.00, 450.00);
    INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, id_transacao_liquidacao, codigo_tipo_baixa, valor)
         VALUES (92763, 92763, 9340, 450.00);
    DELETE FROM korva.clausula_in WHERE chave = 99;
    INSERT INTO korva.clausula_in (chave, numero) VALUES (99, 7630);
    CALL pkg_transacao_liquidacao.liquidacao_titulos(92763, 1, 1, 'LTR');
    DELETE FROM korva.clausula_in WHERE chave = 99;
END;
$$;
