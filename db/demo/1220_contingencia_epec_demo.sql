-- NF-e issued in EPEC contingency and not yet authorised, listed by the
-- window's "Documentos em Contingência EPEC não Autorizados": one in
-- processing (with its outgoing invoice and products, so "Resolver" can
-- regenerate it) and one rejected; the outgoing invoice has observations.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, data_saida, valor_total,
                                  id_nota_fiscal, observacoes_corpo)
VALUES (12201, 12201, '1', 1, korva.agora(), 450.00, 12201, 'Entregar no portão 2')
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, sequencial_nota, valor_total,
        nome_destinatario, justificativa_contingencia, data_hora_contingencia, usuario_criacao, data_criacao) VALUES
    (12201, 0, 'P', 4, 1, '1', 'NFE', '1', 12201, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000122014000122017', 'F', 12201, 450.00,
     'Supermercados Araguaia Ltda', 'Queda da SEFAZ', korva.agora(), 'SUPERVISOR', korva.agora()),
    (12202, 0, 'R', 4, 1, '1', 'NFE', '1', 12202, korva.agora()::date,
     '51' || to_char(korva.agora(), 'YYMM') || '11222333000181550010000122024000122023', 'F', 12202, 120.00,
     'Açougue Boi Gordo', 'Queda da SEFAZ', korva.agora(), 'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario,
                                          codigo_unidade_medida, id_item_saida_produto)
VALUES (12201, 1, 15, 30, 'KG', 12201)
ON CONFLICT DO NOTHING;
