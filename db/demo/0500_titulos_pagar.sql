-- Titles payable of the demo company: open, past due, settled, approved,
-- visa'd and one in dollars, dated around the day the demo is built.
UPDATE korva.config_korva SET moeda_nacional = 1, aprovacao_pagamento = 1;
UPDATE korva_fis.empresa SET codigo_indice = 1 WHERE codigo_indice IS NULL;
SELECT setval('korva_fin.sq_titulo_pagar', greatest(7000, nextval('korva_fin.sq_titulo_pagar')));

INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
    (1, 'Real', ',0.00', 'R$'), (2, 'Dólar', ',0.00', 'US$')
ON CONFLICT (codigo_indice) DO UPDATE SET mascara = excluded.mascara, cifra = excluded.cifra;
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (2, current_date - 30, 5.4210)
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
    (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título'), (3, 'REC', 'Recibo')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO korva_fin.especie_titulo_usuario (id_especie_titulo, usuario)
    SELECT e.sequencial_especie_titulo, u.login
      FROM korva_fin.especie_titulo e CROSS JOIN korva.usuario u
ON CONFLICT DO NOTHING;
INSERT INTO korva_rh.funcionario (username, nome, visualizar_titulo_pagar, alterar_distribuicao, codigo_funcionario)
    VALUES ('SUPERVISOR', 'Supervisor', 1, 1, 9001)
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, altera_titulo_pagar)
    VALUES (1, 1, 0)
ON CONFLICT (codigo_empresa) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar
    (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
     sequencial_especie_titulo, codigo_indice, valor, valor_titulo, multa, mora_diaria, data_emissao,
     data_vencimento_original, data_vencimento, data_baixa, valor_pago, origem, usuario_criacao,
     situacao_aprovacao, tipo_desconto, numero_titulo_banco, modalidade_pagamento, observacao,
     valor_fechamento_cambio)
VALUES
    (6001, 'DEMO-01', 1, 1, 101, 1, 1, 4800.00, 4800.00, 96.00, 1.60, current_date - 5, current_date + 25,
     current_date + 25, NULL, 0, 'D', 'SUPERVISOR', 'N', 'P', '.', '00', 'Ração de confinamento', 0),
    (6002, 'DEMO-02', 1, 1, 102, 1, 1, 12500.00, 12500.00, 250.00, 4.17, current_date - 40, current_date - 10,
     current_date - 10, NULL, 0, 'D', 'SUPERVISOR', 'N', 'P', '.', '00', 'Compra de bezerros, vencida', 0),
    (6003, 'DEMO-03', 1, 1, 103, 2, 1, 2310.40, 2310.40, 0, 0, current_date - 60, current_date - 30,
     current_date - 30, current_date - 31, 2310.40, 'D', 'SUPERVISOR', 'N', 'P', '.', '00', 'Embalagens, liquidado', 0),
    (6004, 'DEMO-04', 1, 1, 104, 1, 1, 7650.00, 7650.00, 153.00, 2.55, current_date - 3, current_date + 12,
     current_date + 12, NULL, 0, 'D', 'SUPERVISOR', 'A', 'P', '.', '00', 'Frete aprovado', 0),
    (6005, 'DEMO-05', 1, 1, 101, 2, 1, 980.00, 980.00, 0, 0, current_date - 2, current_date + 8,
     current_date + 8, NULL, 0, 'D', 'SUPERVISOR', 'V', 'P', '.', '00', 'Serviço vistado', 0),
    (6006, 'DEMO-06', 1, 1, 103, 1, 2, 3200.00, 3200.00, 0, 0, current_date - 10, current_date + 50,
     current_date + 50, NULL, 0, 'D', 'SUPERVISOR', 'N', 'P', '.', '00', 'Importação de embalagens em dólar', 0)
ON CONFLICT (sequencial_titulo_pagar) DO NOTHING;

INSERT INTO korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
SELECT v.titulo, v.tipo, 'SUPERVISOR', current_date - 1
  FROM (VALUES (6004, 'V'), (6004, 'A'), (6005, 'V')) AS v (titulo, tipo)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fin.titulo_pagar_aprovacao a WHERE a.sequencial_titulo_pagar = v.titulo);

