-- The title of a substitute ('S') or complementary ('C') boleto: a copy of the
-- origin title under the typed number, ledger account, collection kind, bank,
-- account and due date, worth the origin's open value ('VA') or its updated
-- value ('VT') today, issued today as a conversion ('O'). A conversion of
-- origin 'B' links it to the origin, which is written off. Returns the new key.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.gera_titulo_complementar(
    p_sequencial_titulo_receber numeric, p_numero_titulo varchar, p_conta_contabil varchar,
    p_especie_cobranca numeric, p_banco numeric, p_conta_corrente numeric, p_data_vencimento date,
    p_origem_processo varchar, p_tipo_valor varchar)
RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
    v_origem  korva_fin.titulo_receber%ROWTYPE;
    v_valor   numeric;
    v_novo    numeric;
BEGIN
    SELECT * INTO v_origem FROM korva_fin.titulo_receber
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
    END IF;
    IF v_origem.data_baixa IS NOT NULL THEN
        RAISE EXCEPTION 'O título % já está baixado.', v_origem.numero_titulo;
    END IF;
    IF coalesce(p_origem_processo, '') NOT IN ('C', 'S') THEN
        RAISE EXCEPTION 'Origem do processo inválida: %.', p_origem_processo;
    END IF;
    v_valor := CASE p_tipo_valor
                   WHEN 'VA' THEN pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber, korva.agora()::date)
                   WHEN 'VT' THEN pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber)
               END;
    IF v_valor IS NULL THEN
        RAISE EXCEPTION 'Tipo de valor inválido: %.', p_tipo_valor;
    END IF;
    IF v_valor <= 0 THEN
        RAISE EXCEPTION 'O título % não possui valor a receber.', v_origem.numero_titulo;
    END IF;

    v_novo := nextval('korva_fin.sq_titulo_receber');
    INSERT INTO korva_fin.titulo_receber (
        sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_empresa_origem, codigo_cliente,
        codigo_cliente_emitente, codigo_cedente, codigo_representante, codigo_objeto_custo,
        sequencial_especie_titulo, codigo_indice, codigo_empenho, id_especie_cobranca, codigo_banco,
        sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento,
        data_vencimento_original, valor, desconto, abatimento, mora_diaria, multa, despesas, valor_recebido,
        origem, manual, situacao_aprovacao, observacao, sequencial_nota_saida)
    VALUES (
        v_novo, v_origem.codigo_empresa, v_origem.codigo_empresa_local, v_origem.codigo_empresa_origem,
        v_origem.codigo_cliente, v_origem.codigo_cliente_emitente, v_origem.codigo_cedente,
        v_origem.codigo_representante, v_origem.codigo_objeto_custo, v_origem.sequencial_especie_titulo,
        v_origem.codigo_indice, p_conta_contabil, p_especie_cobranca, p_banco, p_conta_corrente,
        p_numero_titulo, '.', korva.agora()::date, p_data_vencimento, p_data_vencimento, round(v_valor, 2), 0, 0,
        v_origem.mora_diaria, v_origem.multa, 0, 0, 'O', 0, 'A', v_origem.observacao,
        v_origem.sequencial_nota_saida);

    INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao,
                                                  sequencial_titulo_origem, sequencial_titulo_destino, origem)
    VALUES (nextval('korva_fin.sq_item_conversao_receber'), nextval('korva_fin.sq_conversao_receber'),
            p_sequencial_titulo_receber, v_novo, 'B');

    UPDATE korva_fin.titulo_receber
       SET data_baixa = korva.agora(), usuario_baixa = korva.usuario()
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
    RETURN v_novo;
END
$$;
