-- Demo rows of the older detail's header ("Notas Fiscais de Entrada (tela
-- antiga)", "&Altera" on the invoices below, or "&Novo"): three suppliers
-- sharing one CNPJ (17.345.678/0001-50: typing it opens the choice), an
-- inactive supplier (16504), a client with a rural property (16505), the
-- party of a CT-e whose carrier has the party's code as its entity id
-- (16506), sales, purchase and freight commission closings, letterheads
-- (shown with CODIGO_PAIS_EMPRESA 5860), product receptions, cattle purchase
-- orders and trips' fuel orders. New NF-e of company 1 have their key checked
-- at the demo's stand-in manager and storage (korva-edoc-demo): a key whose
-- number begins with 9 is cancelled there, one beginning with 8 is unknown,
-- any other is authorised.

INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, nome) VALUES
    (16501, 1, 16501, 'F', 'Frigorífico Alfa'), (16502, 1, 16502, 'F', 'Frigorífico Alfa Norte'),
    (16503, 1, 16503, 'F', 'Frigorífico Alfa Sul'), (16504, 0, 16504, 'F', 'Cerealista Serra Fechada'),
    (16505, 1, 16505, 'C', 'Armazém Pantanal'), (16506, 1, 16506, 'F', 'Transportes Chapada'),
    (16507, 1, 16507, 'F', 'Posto Rota 163'), (16508, 1, 16508, 'F', 'João Pecuarista')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, situacao, id_entidade, endereco) VALUES
    (16501, 'Frigorífico Alfa Ltda - Matriz', '17345678000150', 'MT', 'A', 16501, 'Av. Fernando Corrêa, 1200'),
    (16502, 'Frigorífico Alfa Ltda - Filial Norte', '17345678000150', 'MT', 'A', 16502, 'Rod. BR-163, km 690'),
    (16503, 'Frigorífico Alfa Ltda - Filial Sul', '17345678000150', 'MS', 'A', 16503, 'Rua das Indústrias, 45'),
    (16504, 'Cerealista Serra Fechada Ltda', '18456789000161', 'MT', 'A', 16504, 'Rua Treze, 13'),
    (16506, 'Transportes Chapada Ltda', '19567890000172', 'MT', 'A', 16506, 'Rod. MT-251, km 20'),
    (16507, 'Posto Rota 163 Ltda', '20678901000183', 'MT', 'A', 16507, 'Rod. BR-163, km 505')
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade) VALUES
    (16505, 'Armazém Pantanal Ltda', '21789012000194', 'MS', 16505)
ON CONFLICT (codigo_cliente) DO NOTHING;

-- The client's property lies in Cuiabá: its invoices take Mato Grosso.
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (5103403, 'Cuiabá', 'MT')
ON CONFLICT (id_cidade) DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('78005000', 5103403) ON CONFLICT (cep) DO NOTHING;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade, inscricao_produtor, endereco)
VALUES (16505, 'Sítio Pantanal', '78005000', 16505, '13.165.050-5', 'Estrada do Aguaçu, km 8')
ON CONFLICT (id_propriedade_rural) DO NOTHING;

-- The CT-e's party 16506 brings carrier 16506 (entity id = party code);
-- invoice 165003 carries 16509 until then.
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, placa_veiculo, uf_placa)
VALUES (16506, 'Transportes Chapada Ltda', 16506, 'QCH1A65', 'MT'),
       (16509, 'Rápido Cuiabá Ltda', 16501, 'RCB2B09', 'MT')
ON CONFLICT (sequencial_transportadora) DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada
    (sequencial_categoria_entrada, descricao, ativa, devolucao, imprime_nota_devolucao, nota_complemento, frete,
     utiliza_permissao_usuario, atualiza_estoque_entrada, id_modelo_documento_efd, valida_comissao,
     valida_comissao_compra, valida_fechamento_frete_compra, solicita_numero_recepcao, tipo_frete)
VALUES
    (16510, 'Frete em CT-e (tela antiga)', 1, 0, 0, 0, 0, 0, 'N', 3, 0, 0, 0, 0, 'F'),
    (16511, 'Compra com fechamento de comissão de venda', 1, 0, 0, 0, 0, 0, 'S', 2, 1, 0, 0, 0, NULL),
    (16512, 'Compra com fechamento de comissão de compra', 1, 0, 0, 0, 0, 0, 'S', 2, 0, 1, 0, 0, NULL),
    (16513, 'Compra com fechamento de frete de compra', 1, 0, 0, 0, 0, 0, 'S', 2, 0, 0, 1, 0, NULL),
    (16514, 'Compra com recepção de produto', 1, 0, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 1, NULL),
    (16515, 'Devolução com recepção de produto', 1, 1, 0, 0, 0, 0, 'S', 2, 0, 0, 0, 1, NULL),
    (16516, 'Compra em NF-e (consulta da chave)', 1, 0, 0, 0, 0, 0, 'S', 1, 0, 0, 0, 0, NULL)
ON CONFLICT (sequencial_categoria_entrada) DO NOTHING;

-- The check of typed NF-e keys at the stand-in manager, for company 1.
UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 1;

-- Closings: sales commission 16521 of the representative of supplier
-- 16501's entity and 16522 of 16506's; purchase commission 16531 and
-- purchase freight 16532 of 16501's entity.
UPDATE korva.config_korva
   SET inicio_fechamento_comissao = coalesce(inicio_fechamento_comissao, DATE '2024-01-01'),
       ini_fechamento_comissao_compra = coalesce(ini_fechamento_comissao_compra, DATE '2024-01-01');
INSERT INTO korva_fin.representante (codigo_representante, razao_social, id_entidade, nome_fantasia) VALUES
    (16520, 'Alfa Representações', 16501, 'Alfa Rep.'), (16523, 'Chapada Representações', 16506, 'Chapada Rep.')
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO korva_fin.conta_corrente_agente (id_conta_corrente_agente, codigo_representante, valor, data_criacao,
                                             id_historico_calculo_comissao) VALUES
    (16521, 16520, 1840.00, korva.agora() - interval '10 days', 1),
    (16522, 16523, 620.00, korva.agora() - interval '8 days', 1)
ON CONFLICT (id_conta_corrente_agente) DO NOTHING;
INSERT INTO korva_fin.especie_comissao (sequencial_especie_comissao, descricao, gerar_titulo)
VALUES (16530, 'Comissão sem título', 0)
ON CONFLICT (sequencial_especie_comissao) DO NOTHING;
INSERT INTO korva_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, sequencial_especie_comissao,
                                                tipo, data_criacao, id_historico_comissao_entidade, origem, valor) VALUES
    (16531, 16501, 16530, 'CG', korva.agora() - interval '6 days', 1, NULL, 950.00),
    (16532, 16501, 16530, 'FG', korva.agora() - interval '5 days', NULL, 'E', 410.00)
ON CONFLICT (id_conta_corrente_entidade) DO NOTHING;

-- Letterhead 16501-001 of supplier 16501 twice: the earlier validity wins.
INSERT INTO korva_fis.controle_timbrado (id_controle_timbrado, numero_timbrado, data_validade, codigo_fornecedor) VALUES
    (16541, '16501-001', DATE '2027-12-31', 16501), (16542, '16501-001', DATE '2027-06-30', 16501)
ON CONFLICT (id_controle_timbrado) DO NOTHING;

-- Receptions of company 1: two of supplier 16501's entity (16552 taken by
-- invoice 165005) and one of client 16505's.
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, id_entidade, data_recepcao, numero_romaneio)
VALUES (16551, 1, 16501, korva.agora()::date - 2, 90551), (16552, 1, 16501, korva.agora()::date - 3, 90552),
       (16553, 1, 16505, korva.agora()::date - 1, 90553)
ON CONFLICT (id_recepcao_produto) DO NOTHING;

-- Cattle orders of João Pecuarista: 16561 and 16562 with value, 16563
-- without; 16562 already paid in part by invoice 151004.
INSERT INTO korva_pec.pecuarista (id_pecuarista, nome) VALUES (16508, 'João Pecuarista')
ON CONFLICT (id_pecuarista) DO NOTHING;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, id_entidade)
VALUES (16508, 'Fazenda Santa Rita', 16508, 16508)
ON CONFLICT (id_propriedade_rural) DO NOTHING;
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total, data_emissao) VALUES
    (16561, 16508, 86400.00, korva.agora()::date - 9), (16562, 16508, 43200.00, korva.agora()::date - 7),
    (16563, 16508, NULL, korva.agora()::date - 5)
ON CONFLICT (id_ordem_compra_gado) DO NOTHING;
INSERT INTO korva_mat.nota_entrada_ordem_compra_gado (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada,
                                                      id_ordem_compra_gado)
SELECT 16564, 151004, 16562 WHERE EXISTS (SELECT 1 FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 151004)
ON CONFLICT (id_nota_entrada_ord_comp_gado) DO NOTHING;

-- Fuel orders of two trips: 16571 free, 16572 cancelled and 16573 covered by
-- invoice 151002 of the Rota 163 station; 16574 free of supplier 103.
INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES
    (16570, korva.agora()::date - 6), (16575, korva.agora()::date - 4)
ON CONFLICT (id_cte_viagem) DO NOTHING;
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, codigo_ordem_abastecimento, id_cte_viagem,
        codigo_fornecedor, data_cancelamento, sequencial_nota_entrada, quantidade) VALUES
    (16571, 16571, 16570, 16507, NULL, NULL, 420.000),
    (16572, 16572, 16570, 16507, korva.agora()::date - 5, NULL, 150.000),
    (16573, 16573, 16575, 16507, NULL, 151002, 380.000),
    (16574, 16574, 16575, 103, NULL, NULL, 260.000)
ON CONFLICT (id_cte_viagem_abastecimento) DO NOTHING;

-- Invoices to open with "&Altera": closings (165001), fuel orders (165002),
-- a CT-e whose party changes the carrier (165003), a client's return with
-- its reception (165004), a supplier's reception (165005, taking 16552).
INSERT INTO korva_mat.nota_entrada
    (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente, nota_entrada, serie, especie,
     data_emissao, data_entrada, total_produtos, descontos, frete, despesas_acessorias, valor_ipi, substituicao_icms,
     valor_servico, valor_total, senha, origem, conferida, situacao, sequencial_categoria_entrada, codigo_indice,
     id_modelo_documento_efd, importada, tipo_frete, tipo_documentos_relacionados, rateio_manual, voucher,
     voucher_utilizado, id_recepcao_produto, sequencial_transportadora, observacoes)
SELECT n.chave, 1, n.fornecedor, n.cliente, n.numero, '1', n.especie, korva.agora()::date - n.dias - 1,
       korva.agora()::date - n.dias, n.valor, 0, 0, 0, 0, 0, 0, n.valor, n.chave, 'M', 'N', 'A', n.categoria, 1,
       n.modelo, 0, 'C', 'NE', 0, 0, 0, n.recepcao, n.transportadora, n.observacao
  FROM (VALUES
        (165001, 16501, NULL::numeric, 41001, 'NF', 3, 16511, 2, 12750.00, NULL::numeric, NULL::numeric,
         'Compra com fechamento de comissão'),
        (165002, 16507, NULL, 41002, 'NF', 2, 15102, 2, 2480.60, NULL, NULL, 'Abastecimento da frota na BR-163'),
        (165003, 16501, NULL, 41003, 'CTE', 2, 16510, 3, 1360.00, NULL, 16509, 'Frete de gado'),
        (165004, NULL, 16505, 41004, 'NF', 1, 16515, 2, 980.00, NULL, NULL, 'Devolução do Armazém Pantanal'),
        (165005, 16501, NULL, 41005, 'NF', 1, 16514, 2, 5400.00, 16552, NULL, 'Compra com recepção')
       ) AS n (chave, fornecedor, cliente, numero, especie, dias, categoria, modelo, valor, recepcao, transportadora,
               observacao)
ON CONFLICT (sequencial_nota_entrada) DO NOTHING;

DO $$
BEGIN
    PERFORM setval('korva_mat.sq_nota_entrada', greatest(nextval('korva_mat.sq_nota_entrada'),
                   (SELECT max(sequencial_nota_entrada) + 1 FROM korva_mat.nota_entrada))::bigint);
    PERFORM setval('korva_mat.sq_senha_nota', greatest(nextval('korva_mat.sq_senha_nota'),
                   (SELECT max(senha) + 1 FROM korva_mat.nota_entrada))::bigint);
END
$$;
