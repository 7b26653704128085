-- The cancellation of NF-e with reader-shipped goods: NF-e 1200 and 1201,
-- authorised, of load 1200 (orders 1200 and 1201, items shipped by reader);
-- reception 1202 closed for NF-e 1200; approved order 1203 without batches
-- (a destination the dialog accepts) and 1204 with a batch (refused).
UPDATE korva_ven.parametros SET exige_recepcao_cancelamento = 1, realiza_recepcao_auto = 0 WHERE codigo_empresa = 1;

INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, expedido) VALUES
    (1200, 1, korva.agora()::date - 1, 1), (1203, 1, korva.agora()::date, 0), (1204, 1, korva.agora()::date, 1)
ON CONFLICT (sequencial_romaneio) DO NOTHING;
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,
                              data_emissao) VALUES
    (1200, 1, 8900, 'F', 1200, korva.agora()::date - 1), (1201, 1, 8901, 'F', 1200, korva.agora()::date - 1),
    (1203, 1, 8900, 'A', 1203, korva.agora()::date), (1204, 1, 8901, 'A', 1204, korva.agora()::date)
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque,
                                   quantidade) VALUES
    (1200, 1200, 8900, 'L', 10), (1201, 1201, 8901, 'L', 5), (1203, 1203, 8900, 'L', 10), (1204, 1204, 8901, 'L', 5)
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, quantidade,
                                        numero_caixa) VALUES
    (1204, 1204, 8901, 1, 120401)
ON CONFLICT (id_item_pedido_lote) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
                                   serie, numero_documento, data_emissao, chave_acesso, origem, valor_total,
                                   nome_destinatario, protocolo, data_autorizacao, sequencial_nota) VALUES
    (1200, 0, 'A', 1, 1, '1', '1', 1200, korva.agora()::date - 1, '51240511222333000181550010000012001000012000',
     'A', 1850.00, 'Açougue Boa Carne Ltda', '151240000120001', korva.agora() - interval '1 day', 1200),
    (1201, 0, 'A', 1, 1, '1', '1', 1201, korva.agora()::date - 1, '51240511222333000181550010000012011000012011',
     'A', 940.00, 'Mercado Central do Norte', '151240000120011', korva.agora() - interval '1 day', 1201)
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_pedido,
                                  sequencial_romaneio, valor_total) VALUES
    (1200, 1200, 1, 1200, 1200, 1200, 1850.00), (1201, 1201, 1, 1201, 1201, 1200, 940.00)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;

INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_documento, data_recepcao,
                                        tipo_recepcao, data_encerramento, sequencial_nota_saida) VALUES
    (1202, 1, 'N', korva.agora()::date, 'N', korva.agora(), 1200)
ON CONFLICT (id_recepcao_produto) DO NOTHING;
INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, codigo_material,
                                             quantidade) VALUES
    (1202, 1202, 8900, 10)
ON CONFLICT (id_item_recepcao_produto) DO NOTHING;
