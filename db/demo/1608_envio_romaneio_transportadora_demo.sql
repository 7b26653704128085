-- A load list ready to send from the romaneio page: romaneio 16080 with three
-- typed NF-e (16081-16083, keys made) of customer 84401, whose expedition
-- layout (form P) is set up, carried by Transportes Cerrado (carrier 84400,
-- mailed from its template). "Gerenciador e-Doc: Romaneio" on 16080, Envia:
-- the three are authorised by the demo manager, the carrier gets one mail
-- listing them and the customer one expedition file per invoice.

INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_transportadora, placa_veiculo, codigo_empresa,
                                data_romaneio) VALUES
    (16080, 84400, 'QBA4E21', 1, korva.agora()::date)
ON CONFLICT (sequencial_romaneio) DO NOTHING;

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, reentrega)
SELECT 16080 + g, 1, 0 FROM generate_series(1, 3) g
ON CONFLICT (sequencial_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)
SELECT 16080 + g, 16080 + g, 84400 FROM generate_series(1, 3) g
ON CONFLICT (sequencial_item_pedido) DO NOTHING;
INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, data_producao,
                                        quantidade, peso)
SELECT 160800 + g * 3 + c, 16080 + g, 1608000 + g * 3 + c, korva.agora()::date - 1, 1, 20.5 + c
  FROM generate_series(1, 3) g CROSS JOIN generate_series(0, 2) c
ON CONFLICT (id_item_pedido_lote) DO NOTHING;

INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, emitente, situacao, forma_emissao, codigo_empresa, tipo_documento,
        especie, serie, numero_documento, data_emissao, chave_acesso, origem, valor_total, nome_destinatario,
        natureza_operacao, finalidade_emissao, indicador_presenca, id_entidade_destino, modalidade_frete,
        forma_pgto_sefaz, usuario_criacao, data_criacao) VALUES
    (16081, 0, 'D', 1, 1, '1', 'NFE', '1', 16081, korva.agora()::date, '51261211222333000181550010000160811000160819',
     'A', 615.00, 'Atacadão Pantanal Ltda', 'Venda de mercadoria', 1, 1, 84401, 0, '15', 'SUPERVISOR', korva.agora()),
    (16082, 0, 'D', 1, 1, '1', 'NFE', '1', 16082, korva.agora()::date, '51261211222333000181550010000160821000160824',
     'A', 645.00, 'Atacadão Pantanal Ltda', 'Venda de mercadoria', 1, 1, 84401, 0, '15', 'SUPERVISOR', korva.agora()),
    (16083, 0, 'D', 1, 1, '1', 'NFE', '1', 16083, korva.agora()::date, '51261211222333000181550010000160831000160830',
     'A', 675.00, 'Atacadão Pantanal Ltda', 'Venda de mercadoria', 1, 1, 84401, 0, '15', 'SUPERVISOR', korva.agora())
ON CONFLICT (id_nota_fiscal) DO NOTHING;
INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, sequencial_produto, codigo_produto,
        descricao, ncm, cfop, unidade, quantidade, valor_unitario, valor_total, unidade_tributavel, origem, cst_icms,
        base_icms, aliquota_icms, valor_icms, cst_pis, cst_cofins)
SELECT 160800 + g, 16080 + g, 1, 84400, '84400', 'Contrafilé bovino resfriado', '02013000', '5101', 'KG',
       20 + g, 30, (20 + g) * 30.00, 'KG', 0, '00', (20 + g) * 30.00, 12, (20 + g) * 3.60, '01', '01'
  FROM generate_series(1, 3) g
ON CONFLICT (id_item_nota) DO NOTHING;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, peso_bruto, valor_total, situacao)
SELECT 16080 + g, 16080 + g, 1, 16080 + g, 16080, 16080 + g, 62.0 + g, 585.00 + g * 30, 'F'
  FROM generate_series(1, 3) g
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
