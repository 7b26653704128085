-- Shipped boxes to move between two open orders of the demo company: order
-- 8900 (category with reception consistency) holds boxes of a plain product,
-- of a component whose composite is an item of order 8901, and of a product
-- with a similar one; order 8902 holds a composite product item.
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES
    (8900, 'Açougue Boa Carne Ltda'), (8901, 'Mercado Central do Norte')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada) VALUES
    (8900, 'Venda com consistência de recepção', 1), (8901, 'Venda', 0)
ON CONFLICT (sequencial_categoria_pedido) DO NOTHING;

INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, romaneio_composicao) VALUES
    (8900, '8900', 'PICANHA BOVINA RESFRIADA', 0),
    (8901, '8901', 'ALCATRA BOVINA RESFRIADA', 0),
    (8902, '8902', 'KIT CHURRASCO', 1),
    (8903, '8903', 'CONTRAFILE BOVINO', 0),
    (8904, '8904', 'CONTRAFILE BOVINO SIMILAR', 0)
ON CONFLICT (sequencial_produto) DO NOTHING;

-- The kit holds the alcatra: an alcatra box goes to the kit's item.
INSERT INTO korva_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_compoe, quantidade) VALUES
    (8900, 8902, 8901, 1)
ON CONFLICT (id_composicao) DO NOTHING;
INSERT INTO korva_ven.grupo_produto (id_grupo_produto, sequencial_produto, produto_substituido) VALUES
    (8900, 8903, 8904)
ON CONFLICT (id_grupo_produto) DO NOTHING;

INSERT INTO korva_ven.pedido (sequencial_pedido, numero_pedido, data_emissao, codigo_cliente, codigo_empresa, situacao,
                              sequencial_categoria_pedido) VALUES
    (8900, '8900', korva.agora(), 8900, 1, 'A', 8900),
    (8901, '8901', korva.agora(), 8901, 1, 'A', 8901),
    (8902, '8902', korva.agora(), 8900, 1, 'A', 8901)
ON CONFLICT (sequencial_pedido) DO NOTHING;

INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES
    (89001, 8900, 8900, 2), (89002, 8900, 8901, 2), (89003, 8900, 8903, 1),
    (89011, 8901, 8900, 2), (89012, 8901, 8902, 2), (89013, 8901, 8904, 1),
    (89021, 8902, 8902, 1)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;

INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_caixa,
                                        quantidade, peso, data_producao, liberado) VALUES
    (89001, 89001, 8900, 890001, 1, 21.350, DATE '2026-12-01', 1),
    (89002, 89001, 8900, 890002, 1, 19.800, DATE '2026-12-01', 1),
    (89003, 89002, 8901, 890003, 1, 18.125, DATE '2026-12-02', 1),
    (89004, 89002, 8901, 890004, 1, 17.900, DATE '2026-12-02', 1),
    (89005, 89003, 8903, 890005, 1, 22.000, DATE '2026-12-02', 1),
    (89006, 89021, 8902, 890006, 1, 12.500, DATE '2026-12-03', 1)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;

INSERT INTO korva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, sequencial_pedido,
                                                  id_item_pedido_lote, data_consistencia)
SELECT 89000 + g, 890000 + g, 8900, 89000 + g, korva.agora() FROM generate_series(1, 5) g
ON CONFLICT (id_consistencia_item_recepcao) DO NOTHING;

-- The stand-in numbers later rows after the demo's keys.
DO $$
BEGIN
    PERFORM setval('korva_ven.sq_consistencia_item_recepcao',
                   greatest(90000, (SELECT last_value FROM korva_ven.sq_consistencia_item_recepcao)));
END
$$;
