-- The pre-printed panel of the company issuing no NF-e (7300): its typed
-- invoice 8805 and a second one on the sales category with the continuous-form
-- layout, a printed one to cancel, and one on a category without layout;
-- the incoming category 12850 prints on the same layout.
UPDATE korva_nfe.nota_fiscal SET categoria = 7380 WHERE id_nota_fiscal = 8805 AND categoria IS NULL;

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)
VALUES (12850, 'VENDA SEM LAYOUT', 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_layout_nota_fiscal)
VALUES (12850, 'ENTRADA FORMULARIO CONTINUO', 7380)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   especie, serie, numero_documento, data_emissao, origem, valor_total,
                                   nome_destinatario, natureza_operacao, categoria, usuario_criacao, data_criacao) VALUES
    (12850, 0, 'D', 1, 7300, '1', 'NF', '1', 311, korva.agora()::date, 'A', 2750.00, 'Supermercados Araguaia Ltda',
     'VENDA', 7380, 'SUPERVISOR', korva.agora()),
    (12851, 0, 'A', 1, 7300, '1', 'NF', '1', 305, korva.agora()::date - 2, 'A', 1980.00, 'Açougue São João Ltda',
     'VENDA', 7380, 'SUPERVISOR', korva.agora() - interval '2 days'),
    (12852, 0, 'D', 1, 7300, '1', 'NF', '1', 312, korva.agora()::date, 'A', 640.00, 'Mercado Boa Esperança',
     'VENDA', 12850, 'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;
